// Where a round stands, kept in the browser for a reload: the round's link,
// how many of its questions are answered and how many of them right. A
// browser that keeps nothing (private mode, a file's page in some
// browsers) starts the round over after a reload; the page works the same.

const PROGRESS_KEY = 'molvana.ueben';

// {answered, right} of the round `link` as last kept, or null.
export function keptProgress(link) {
  try {
    const kept = JSON.parse(localStorage.getItem(PROGRESS_KEY) ?? 'null');
    if (kept?.link !== link) return null;
    const { answered, right } = kept;
    if (!Number.isInteger(answered) || !Number.isInteger(right) || right < 0 || right > answered) return null;
    return { answered, right };
  } catch {
    return null;
  }
}

export function keepProgress(link, answered, right) {
  try {
    localStorage.setItem(PROGRESS_KEY, JSON.stringify({ link, answered, right }));
  } catch {
    // Refused: the round goes on, and a reload starts it over.
  }
}
