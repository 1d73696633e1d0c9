// What the page tests share: a headless Chromium for the file, a scratch
// folder, links to a pair, and what the page shows. All but useBrowser ask
// the page only through evaluate and the keyboard, so the engine tests use
// them in Firefox and WebKit too.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { fileUrl, launchBrowser } from './browser.mjs';
import { oneFile } from './support.mjs';

// One browser for the test file, started before its first test and closed
// after its last, and a scratch folder removed with it.
export function useBrowser() {
  const shared = { browser: null, scratch: mkdtempSync(join(tmpdir(), 'molvana-page-')) };
  before(async () => { shared.browser = await launchBrowser(); });
  after(async () => {
    await shared.browser?.close();
    rmSync(shared.scratch, { recursive: true, force: true });
  });
  return shared;
}

export const pairLink = (upper, lower) =>
  fileUrl(oneFile, `#oben=${encodeURIComponent(upper)}&unten=${encodeURIComponent(lower)}`);

// The selections, the picture's description, what was last announced, the
// link and the focused element's id.
export function shown(page) {
  return page.evaluate(() => ({
    upper: document.querySelector('#upper-list [aria-selected="true"]')?.textContent,
    lower: document.querySelector('#lower-list [aria-selected="true"]')?.textContent,
    description: document.getElementById('drawing-description').textContent,
    announced: document.getElementById('announcer').textContent,
    link: decodeURIComponent(location.hash),
    focus: document.activeElement?.id,
  }));
}

// What the field "Eigene Verbindung" says of what it cannot read (the
// text, or a pattern of it), and the part it selects.
export const UNREADABLE_OWN = [
  ['Butan-5-ol', 'Der Name ist nicht lesbar: „5“ an Stelle 7: die Stelle 5 gibt es in einer Kette aus 4 '
    + 'Kohlenstoffatomen nicht', '5'],
  ['CH3-CX2-CH3', /^Die Formel ist nicht lesbar: .*an Position 5/, 'CX2'],
  ['Ethan\u{1F600}', /^\u201E\u{1F600}\u201C an Stelle 6 /u, '\u{1F600}'],
];

export const listedNames = (page) => page.evaluate(
  () => [...document.querySelectorAll('#upper-list .option')].map((option) => option.textContent));

export async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

export async function waitFor(condition, what, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
