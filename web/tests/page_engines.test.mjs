// The page in the engine MOLVANA_ENGINE names (CTest runs it in Firefox
// ESR and in WebKit; Chromium has the page tests beside it): from file://
// it draws both panes as molvana-draw does, stroke for stroke on the
// screen; a click or a key in a list, the link, the field "Eigene
// Verbindung" and Üben work as they do in Chromium.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { fileUrl } from './browser.mjs';
import { ENGINE, launchEngine, pictureOf } from './engines.mjs';
import { UNREADABLE_OWN, listedNames, pairLink, press, shown, waitFor } from './page_helpers.mjs';
import { decodePng } from './png.mjs';
import { strokeDifferences } from './strokes.mjs';
import { coreSays, draw, loadCore, oneFile } from './support.mjs';

const core = await coreSays();
const quiz = await loadCore();
let engine;
before(async () => { engine = await launchEngine(); });
after(async () => { await engine?.close(); });

// WebKit spaces letters by the font's unhinted advances (as an iPad does),
// molvana-draw, Chromium and Firefox by the hinted ones: a caption of many
// letters comes out up to 4 % narrower. Its letters are then not compared
// one by one; the caption must still end where molvana-draw's ends and
// be as wide within those 4 %.
const SPACES_UNHINTED = ENGINE === 'webkit';

// The boxes of the drawing's captions (each ends at the pane's right), in
// its pixels, with room on the left for a narrower spacing.
const captionBoxes = (page) => page.evaluate(() => {
  const drawing = document.getElementById('drawing').getBoundingClientRect();
  return [...document.querySelectorAll('#drawing svg text[text-anchor="end"]')]
    .map((text) => {
      const box = text.getBoundingClientRect();
      return { left: Math.floor(box.left - drawing.left - 0.05 * box.width) - 2, top: Math.floor(box.top - drawing.top) - 2,
        right: Math.ceil(box.right - drawing.left) + 2, bottom: Math.ceil(box.bottom - drawing.top) + 2 };
    });
});

// The leftmost and rightmost column with ink in the box.
function inkColumns(picture, box) {
  const columns = [];
  for (let y = Math.max(box.top, 0); y < Math.min(box.bottom, picture.height); y += 1) {
    for (let x = Math.max(box.left, 0); x < Math.min(box.right, picture.width); x += 1) {
      const i = (y * picture.width + x) * 4;
      if (picture.rgba[i] < 110 && picture.rgba[i + 1] < 110 && picture.rgba[i + 2] < 110) columns.push(x);
    }
  }
  return [Math.min(...columns), Math.max(...columns)];
}

// The drawing as the engine put it on the screen, and in the DOM, is
// molvana-draw's of the pair.
async function drawsAsMolvanaDraw(page, upper, lower) {
  const box = await page.evaluate(() => document.getElementById('drawing').getBoundingClientRect().toJSON());
  assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), `the drawing lies on whole pixels: ${box.x},${box.y}`);
  const nativeSvg = (await draw('--pair', upper, lower)).toString('utf8');
  const [shownSvg, expectedSvg] = await page.evaluate((text) => {
    const holder = document.createElement('div');
    holder.innerHTML = text.replace(/^<\?xml[^>]*\?>\s*/, '');
    return [document.querySelector('#drawing svg').outerHTML, holder.firstElementChild.outerHTML];
  }, nativeSvg);
  assert.equal(shownSvg, expectedSvg, `${upper} / ${lower}`);
  const shot = await pictureOf(page, '#drawing');
  const native = decodePng(await draw('--pair', upper, lower, '--format', 'png'));
  const textApart = SPACES_UNHINTED ? await captionBoxes(page) : [];
  assert.deepEqual(strokeDifferences(native, shot, shownSvg, { textApart }), [], `${ENGINE}: ${upper} / ${lower}`);
  for (const caption of textApart) {
    const [nativeLeft, nativeRight] = inkColumns(native, caption);
    const [shownLeft, shownRight] = inkColumns(shot, caption);
    const where = `${ENGINE}: the caption at ${JSON.stringify(caption)}, ink ${shownLeft}-${shownRight} for ${nativeLeft}-${nativeRight}`;
    assert.ok(Math.abs(shownRight - nativeRight) <= 1, where);
    assert.ok(Math.abs((shownRight - shownLeft) / (nativeRight - nativeLeft) - 1) <= 0.04, where);
  }
}

test(`${ENGINE}: molvana.html opens from file:// and draws the first two rows as molvana-draw does`, async () => {
  const { page, problems } = await engine.open(fileUrl(oneFile));
  const names = await listedNames(page);
  assert.equal(names.length, 466);
  const state = await shown(page);
  assert.deepEqual([state.upper, state.lower, state.focus], [names[0], names[1], 'upper-list']);
  assert.equal(state.description, core.description(names[0], names[1]));
  // The letters are the page's own DejaVu Sans, not a font of the system.
  assert.deepEqual(await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((font) => `${font.family} ${font.weight} ${font.status}`).sort();
  }), ['Molvana Sans 400 loaded', 'Molvana Sans 700 loaded']);
  await drawsAsMolvanaDraw(page, names[0], names[1]);
  assert.deepEqual(await problems(), []);
});

test(`${ENGINE}: a click or a key in a list draws the compound it selects`, async () => {
  const { page, problems } = await engine.open(pairLink('Ethanol', 'Propan'));
  const names = await listedNames(page);
  const last = names.length - 1;
  // A benzene ring, a two-letter element and a caption with parentheses below.
  const lower = 'Brommethylbenzol';
  const steps = [
    [`a click on ${lower} in the lower list`, () => page.click(`#lower-list-${names.indexOf(lower)}`), 'Ethanol'],
    ['a click on the upper list\'s row', () => page.click('#upper-list [aria-selected="true"]'), 'Ethanol'],
    ['End', () => press(page, 'End'), names[last]],
    ['ArrowUp', () => press(page, 'ArrowUp'), names[last - 1]],
    ['Home', () => press(page, 'Home'), names[0]],
    ['ArrowDown', () => press(page, 'ArrowDown'), names[1]],
  ];
  for (const [what, act, upper] of steps) {
    await act();
    const state = await shown(page);
    assert.deepEqual([state.upper, state.lower], [upper, lower], what);
    assert.equal(state.description, core.description(upper, lower), what);
  }
  assert.equal((await shown(page)).focus, 'upper-list');
  await waitFor(async () => (await shown(page)).link === `#oben=${names[1]}&unten=${lower}`, 'the link to follow');
  await drawsAsMolvanaDraw(page, names[1], lower);
  assert.deepEqual(await problems(), []);
});

// CH3-CH2-CH2-CH2-(OH) is the formula string of the row 1-Butanol.
test(`${ENGINE}: the link draws a name and a formula string of catalogue rows`, async () => {
  const { page, problems } = await engine.open(pairLink('Butan-2-ol', 'CH3-CH2-CH2-CH2-(OH)'));
  const state = await shown(page);
  assert.deepEqual([state.upper, state.lower], ['Butan-2-ol', '1-Butanol']);
  assert.equal(state.description, core.description('Butan-2-ol', '1-Butanol'));
  await drawsAsMolvanaDraw(page, 'Butan-2-ol', '1-Butanol');
  assert.deepEqual(await problems(), []);
});

// Types into the field "Eigene Verbindung" in place of what it holds, then Enter.
async function typeOwn(page, text) {
  await page.click('#own-field');
  await page.evaluate(() => document.getElementById('own-field').select());
  await page.keyboard.type(text);
  await press(page, 'Enter');
}

test(`${ENGINE}: the field "Eigene Verbindung" draws a typed name and says in German what it cannot read`, async () => {
  const { page, problems } = await engine.open(pairLink('Ethanol', 'Propan'));
  await typeOwn(page, '3-Methylhexan');
  assert.match((await shown(page)).description, /^oben: 3-Methylhexan, C H 3, /);
  await waitFor(async () => (await shown(page)).link === '#oben=3-Methylhexan&unten=Propan', 'the link');
  await drawsAsMolvanaDraw(page, '3-Methylhexan', 'Propan');

  const drawn = await page.evaluate(() => document.getElementById('drawing').innerHTML);
  for (const [typed, message, marked] of UNREADABLE_OWN) {
    await typeOwn(page, typed);
    const said = await page.evaluate(() => {
      const field = document.getElementById('own-field');
      const fault = document.getElementById('own-fault');
      return { text: fault.textContent, visible: fault.getBoundingClientRect().height > 0,
        marked: field.value.slice(field.selectionStart, field.selectionEnd), invalid: field.getAttribute('aria-invalid'),
        drawing: document.getElementById('drawing').innerHTML };
    });
    if (typeof message === 'string') assert.equal(said.text, message);
    else assert.match(said.text, message);
    assert.deepEqual([said.visible, said.marked, said.invalid], [true, marked, 'true'], typed);
    assert.equal(said.drawing, drawn, typed);
    assert.equal((await shown(page)).link, '#oben=3-Methylhexan&unten=Propan');
  }
  assert.deepEqual(await problems(), []);
});

test(`${ENGINE}: Üben opens from its button with the set chooser, and a round's link is answered, checked and scored`, async () => {
  // An iPad held across: the page behind is taller than the screen.
  const viewport = { width: 1024, height: 768 };
  const opened = await engine.open(pairLink('Ethanol', 'Propan'), { viewport });
  await opened.page.click('#practice-button');
  assert.equal(await opened.page.evaluate(() => document.getElementById('practice-chooser').hidden), false);
  await opened.page.click('#practice-chooser button[type="submit"]');
  const question = await opened.page.evaluate(() => ({
    // The view covers the whole window, no scroll bar of the page behind beside it.
    covers: document.getElementById('practice').getBoundingClientRect().width === innerWidth,
    open: !document.getElementById('practice-question').hidden,
    prompt: document.getElementById('practice-prompt').textContent,
    drawn: document.querySelectorAll('#practice-picture svg line, #practice-choices svg line').length,
  }));
  assert.ok(question.covers && question.open && question.prompt.length > 0 && question.drawn > 0,
    JSON.stringify(question));

  // A round of each kind (a choice of four, a class, a typed name); the
  // second question answered wrong, the others right.
  const fragment = 'ueben=name,name4,class/klasse:Alkohol/4&seed=27';
  const round = quiz.startRound(fragment);
  const names = quiz.compoundLines().names.split('\n');
  const { page, problems } = await engine.open(fileUrl(oneFile, `#${fragment}`), { viewport });
  for (const [index, asked] of round.questions.entries()) {
    const right = index !== 1;
    assert.equal(await page.evaluate(() => document.getElementById('practice-prompt').textContent), asked.prompt);
    if (asked.choices.length === 0) {
      await page.click('#practice-answer');
      await page.keyboard.type(right ? names[asked.rows[0]] : 'Wasser');
    } else {
      const chosen = right ? asked.answer : (asked.answer + 1) % asked.choices.length;
      await page.click(`#practice-choices .practice-choice[data-index="${chosen}"]`);
    }
    await page.click('#practice-check');
    const verdict = await page.evaluate(() => document.getElementById('practice-verdict').textContent);
    assert.equal(verdict, right ? 'Richtig.' : `Nicht richtig. Richtig ist: ${asked.answerText}`, asked.prompt);
    await page.click('#practice-next');
  }
  const count = round.questions.length;
  assert.equal(await page.evaluate(() => document.getElementById('practice-score').textContent),
    `${count - 1} von ${count} richtig`);
  assert.deepEqual([...await opened.problems(), ...await problems()], []);
});
