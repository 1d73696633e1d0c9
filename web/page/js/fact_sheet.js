// The Steckbrief, the window's Ctrl+I: the core draws it into the drawing
// (and the Präsentation sheet) where the window puts it; the page keeps
// whether it is on, and says it to a screen reader.

const STORAGE_KEY = 'molvana.steckbrief';

// Whether the Steckbrief was on when the page was last used here; a
// browser that keeps nothing (a file opened in private mode, say) starts
// without it.
export function savedFactsShown() {
  try {
    return localStorage.getItem(STORAGE_KEY) === 'true';
  } catch {
    return false;
  }
}

export function saveFactsShown(shown) {
  try {
    localStorage.setItem(STORAGE_KEY, String(shown));
  } catch {
    // Nothing kept: the choice holds until the page closes.
  }
}

// What a screen reader hears of the Steckbrief besides the drawing.
export function factsDescription(catalogue, upper, lower) {
  const block = (row) => `${catalogue.name(row)}: ${catalogue.facts(row).join(', ')}`;
  return `Steckbrief: ${block(upper)}; ${block(lower)}; ${catalogue.relation(upper, lower)}.`;
}
