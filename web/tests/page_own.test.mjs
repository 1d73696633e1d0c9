// Any correct name in the page: the search finds the row of its molecule,
// "Eigene Verbindung" draws a name or a formula string in the chosen pane
// (from the catalogue or from the core's own string), says in place what it
// cannot read, and the link carries what it drew.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage } from './browser.mjs';
import { UNREADABLE_OWN, listedNames, pairLink, press, shown, useBrowser, waitFor } from './page_helpers.mjs';
import { decodePng } from './png.mjs';
import { strokeDifferences } from './strokes.mjs';
import { draw } from './support.mjs';

const shared = useBrowser();

// molvana-draw's caption of a name: "3-Methylhexan (CH3-CH2-...)" on the
// first line of its facts.
async function nativeFormula(name) {
  const facts = (await draw('--facts', name)).toString('utf8');
  return facts.split('\n')[0].match(/\((.*)\)$/)[1];
}

async function typeOwn(page, text, pane) {
  await page.select('#own-pane', pane);
  await page.click('#own-field', { clickCount: 3 });
  await page.keyboard.type(text);
  await press(page, 'Enter');
}

const drawingText = (page) => page.$eval('#drawing svg', (svg) => svg.textContent);
const fault = (page) => page.$eval('#own-fault', (f) => ({
  text: f.textContent, live: f.getAttribute('aria-live'), visible: f.getBoundingClientRect().height > 0,
}));

test('the search puts the rows of the molecule "Butan-2-ol" names first', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  await page.focus('#upper-list');
  await press(page, 'f', 'Control');
  await page.keyboard.type('Butan-2-ol');
  // The catalogue holds the molecule under that name and as 2-Butanol.
  const matches = await page.$$eval('#search-matches .match span:first-child', (s) => s.map((n) => n.textContent));
  assert.deepEqual(matches.slice(0, 2), ['Butan-2-ol', '2-Butanol']);
  await press(page, 'Enter');
  assert.equal((await shown(page)).upper, 'Butan-2-ol');
  assert.deepEqual(problems, []);
  await page.close();
});

test('"Eigene Verbindung" draws a name outside the catalogue in the chosen pane, with its Steckbrief', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  const formula = await nativeFormula('3-Methylhexan');
  await typeOwn(page, '3-Methylhexan', 'lower');
  const state = await shown(page);
  assert.equal(state.upper, 'Ethanol');
  assert.equal(state.lower, undefined, 'no name of the list is selected');
  assert.match(state.announced, /^unten: 3-Methylhexan, C H 3, C H 2, C H, C H 3, /);
  assert.match(state.description, /; unten: 3-Methylhexan, C H 3, /);
  assert.ok((await drawingText(page)).includes(formula), formula);
  await waitFor(async () => (await shown(page)).link === '#oben=Ethanol&unten=3-Methylhexan', 'the link');

  // Stroke for stroke what molvana-draw draws of the same two names.
  const box = await page.$eval('#drawing', (d) => d.getBoundingClientRect().toJSON());
  const shot = decodePng(Buffer.from(await page.screenshot({ clip: { x: box.x, y: box.y, width: 710, height: 692 } })));
  const native = decodePng(await draw('--pair', 'Ethanol', '3-Methylhexan', '--format', 'png'));
  assert.deepEqual(strokeDifferences(native, shot, await page.$eval('#drawing', (d) => d.innerHTML)), []);

  await page.click('#facts-button');
  const text = await drawingText(page);
  assert.match(text, /C₇H₁₆; IUPAC-Name: 3-Methylhexan/);
  assert.match(text, /verschiedene Summenformeln/);

  // The keys of the list go on from the name selected before.
  const names = await listedNames(page);
  await page.focus('#lower-list');
  await press(page, 'ArrowDown');
  assert.equal((await shown(page)).lower, names[names.indexOf('Propan') + 1]);
  assert.doesNotMatch(await drawingText(page), /3-Methylhexan/);

  // A formula string outside the catalogue, drawn as typed, in the upper pane.
  await typeOwn(page, 'CH3-CH(Cl)-C#C-CH3', 'upper');
  assert.ok((await drawingText(page)).includes('CH3-CH(Cl)-C#C-CH3'));
  await waitFor(async () => (await shown(page)).link.startsWith('#oben=CH3-CH(Cl)-C#C-CH3&'), 'the link');
  // A name of a catalogue molecule selects its row, as the list would.
  await typeOwn(page, '2-Methylpropan', 'upper');
  assert.equal((await shown(page)).upper, 'Isobutan');
  assert.deepEqual(problems, []);
  await page.close();
});

test('a name or string it cannot read is said in place, with its position, and nothing else changes', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  const before = await page.$eval('#drawing', (d) => d.innerHTML);
  for (const [typed, message, marked] of UNREADABLE_OWN) {
    await typeOwn(page, typed, 'lower');
    const said = await fault(page);
    if (typeof message === 'string') assert.equal(said.text, message);
    else assert.match(said.text, message);
    assert.equal(said.live, 'polite');
    assert.ok(said.visible);
    assert.equal(await page.$eval('#own-field', (f) => f.value.slice(f.selectionStart, f.selectionEnd)), marked);
    assert.equal(await page.$eval('#own-field', (f) => f.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#drawing', (d) => d.innerHTML), before);
    const state = await shown(page);
    assert.deepEqual([state.upper, state.lower, state.link], ['Ethanol', 'Propan', '#oben=Ethanol&unten=Propan']);
  }
  // Typing on takes the message away.
  await page.keyboard.type('x');
  assert.equal((await fault(page)).visible, false);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the link takes any name or formula string, and a reload draws what the field drew', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Butan-2-ol', 'CH3-CH2-OH'));
  let state = await shown(page);
  assert.deepEqual([state.upper, state.lower], ['Butan-2-ol', 'Ethanol']);
  await waitFor(async () => (await shown(page)).link === '#oben=Butan-2-ol&unten=Ethanol', 'the list names');

  await typeOwn(page, '3-Methylhexan', 'upper');
  await waitFor(async () => (await shown(page)).link === '#oben=3-Methylhexan&unten=Ethanol', 'the link');
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  state = await shown(page);
  assert.deepEqual([state.upper, state.lower], [undefined, 'Ethanol']);
  assert.match(state.description, /^oben: 3-Methylhexan, C H 3, /);
  assert.deepEqual(problems, []);
  await page.close();
});

test('the field fits the tool bar at 1366 x 625 and on an iPad, the lists in view', async () => {
  for (const viewport of [{ width: 1366, height: 625 }, { width: 1080, height: 810, deviceScaleFactor: 2, isMobile: true, hasTouch: true }]) {
    const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'), { viewport });
    const layout = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return { field: box('own-field'), pane: box('own-pane'), upper: box('upper-list'), lower: box('lower-list'),
        width: document.documentElement.clientWidth };
    });
    const where = JSON.stringify(viewport);
    assert.ok(layout.pane.right <= layout.width, where);
    assert.ok(layout.field.bottom <= layout.upper.top, where);
    assert.ok(layout.upper.bottom <= viewport.height && layout.upper.height > 100, where);
    assert.ok(layout.lower.top < viewport.height, where);
    await page.close();
  }
});
