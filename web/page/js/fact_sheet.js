// The Steckbrief, the window's Ctrl+I: below each pane's structure a small
// grey block with the compound's molecular formula, molar mass and classes,
// and below the lower block, once, in bold, how the two compounds relate.
// Laid over the core's drawing in the drawing's own pixels, at the window's
// places, so that it scales with the drawing; the core's SVG stays as it is.

const SVG_NS = 'http://www.w3.org/2000/svg';
const DRAWING_WIDTH = 710;
const DRAWING_HEIGHT = 692;
const LOWER_PANE_TOP = 296;

// In a pane's pixels, as the window places them.
export const FACTS_LEFT = 20;
export const FACTS_TOP = 240;
export const FACTS_LINE_HEIGHT = 16;
const FACTS_LINES = 3;  // the most a block has
const RELATION_GAP = 8;
// The relation's line below the lower pane's top.
export const RELATION_TOP = FACTS_TOP + FACTS_LINES * FACTS_LINE_HEIGHT + RELATION_GAP;
// From a line's top to its baseline, as the core places its labels (13 px).
const BASELINE = 12;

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

// The lines as SVG text, the first line's top at `top`.
export function factLines(lines, top, bold = false) {
  const group = document.createElementNS(SVG_NS, 'g');
  group.setAttribute('class', bold ? 'fact-lines relation' : 'fact-lines');
  lines.forEach((line, index) => {
    const text = document.createElementNS(SVG_NS, 'text');
    text.setAttribute('x', String(FACTS_LEFT));
    text.setAttribute('y', String(top + index * FACTS_LINE_HEIGHT));
    text.setAttribute('dy', String(BASELINE));
    text.textContent = line;
    group.append(text);
  });
  return group;
}

// Both blocks and the relation over a drawing of the pair.
export function factsOverlay(catalogue, upper, lower) {
  const svg = document.createElementNS(SVG_NS, 'svg');
  svg.setAttribute('class', 'facts-overlay');
  svg.setAttribute('viewBox', `0 0 ${DRAWING_WIDTH} ${DRAWING_HEIGHT}`);
  svg.setAttribute('aria-hidden', 'true');
  svg.append(
    factLines(catalogue.facts(upper), FACTS_TOP),
    factLines(catalogue.facts(lower), LOWER_PANE_TOP + FACTS_TOP),
    factLines([catalogue.relation(upper, lower)], LOWER_PANE_TOP + RELATION_TOP, true));
  return svg;
}

// What a screen reader hears of the Steckbrief besides the drawing.
export function factsDescription(catalogue, upper, lower) {
  const block = (row) => `${catalogue.name(row)}: ${catalogue.facts(row).join(', ')}`;
  return `Steckbrief: ${block(upper)}; ${block(lower)}; ${catalogue.relation(upper, lower)}.`;
}
