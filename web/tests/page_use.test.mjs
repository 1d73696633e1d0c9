// The page in Debian's Chromium in use: mouse, keys and touch, the search,
// narrow screens and zoom, the Präsentation, and its drawing beside
// molvana-draw's stroke for stroke.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fileUrl, openPage } from './browser.mjs';
import { listedNames, pairLink, press, shown, useBrowser, waitFor } from './page_helpers.mjs';
import { decodePng } from './png.mjs';
import { strokeDifferences } from './strokes.mjs';
import { coreSays, draw, oneFile } from './support.mjs';

const shared = useBrowser();
const core = await coreSays();

test('a click or a key selects, as in the window, and Tab goes upper list, notes, lower list', async () => {
  const { page } = await openPage(shared.browser, fileUrl(oneFile));
  const names = await listedNames(page);
  const at = (name) => names.indexOf(name);

  const ethanol = await page.$(`#lower-list-${at('Ethanol')}`);
  await ethanol.click();
  let state = await shown(page);
  assert.equal(state.lower, 'Ethanol');
  assert.equal(state.description, core.description(state.upper, 'Ethanol'));
  assert.equal(state.announced, core.paneDescription('unten', 'Ethanol'));
  assert.match(state.announced, /^unten: Ethanol, C H 3, C H 2, O H, /);
  await waitFor(async () => (await shown(page)).link.endsWith('&unten=Ethanol'), 'the link to follow');

  await page.focus('#upper-list');
  const pageRows = await page.$eval('#upper-list',
    (list) => Math.floor(list.clientHeight / list.firstElementChild.offsetHeight) - 1);
  const steps = [
    ['End', names.length - 1], ['Home', 0], ['ArrowDown', 1], ['PageDown', 1 + pageRows], ['ArrowUp', pageRows],
    ['PageUp', 0],
  ];
  for (const [key, position] of steps) {
    await press(page, key);
    assert.equal((await shown(page)).upper, names[position], key);
  }

  // Type-ahead: a word typed quickly, then after a pause one letter twice.
  await page.keyboard.type('phenylm');
  assert.equal((await shown(page)).upper, 'Phenylmethanol');
  await new Promise((resolve) => setTimeout(resolve, 450));
  await page.keyboard.type('pp', { delay: 20 });
  const laterWithP = names.slice(at('Phenylmethanol') + 1).filter((name) => name.toLowerCase().startsWith('p'));
  assert.equal((await shown(page)).upper, laterWithP[1]);

  await press(page, 'Tab');
  assert.equal((await shown(page)).focus, 'notes');
  await press(page, 'Tab');
  assert.equal((await shown(page)).focus, 'lower-list');
  await page.close();
});

test('Ctrl+F searches names and formulas over the focused list; Enter selects, Escape changes nothing', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  await page.focus('#lower-list');
  await press(page, 'f', 'Control');
  const [popupTop, listTop] = await page.evaluate(() => [
    document.getElementById('search-popup').getBoundingClientRect().top,
    document.getElementById('lower-list').getBoundingClientRect().top]);
  assert.equal(popupTop, listTop);
  const status = () => page.$eval('#search-status', (s) => s.textContent);
  assert.equal(await status(), 'Tippen Sie einen Teil des Namens oder der Formel.');

  await page.keyboard.type('essigsaure');
  const column = (which) => page.$$eval(`#search-matches .match span:${which}-child`,
    (spans) => spans.map((s) => s.textContent));
  const matches = await column('first');
  // Names with the query, and those of the molecule it names (Ethansäure).
  assert.ok(matches.length >= 2 && matches.every((name) => /essigsäure/i.test(name) || name === 'Ethansäure'),
    matches.join(', '));
  assert.equal(matches[0], 'Essigsäure', 'the whole name first');
  assert.equal(await status(), `${matches.length} Treffer`);
  await press(page, 'ArrowDown');
  await press(page, 'Enter');
  const state = await shown(page);
  assert.equal(state.lower, matches[1]);
  assert.equal(state.focus, 'lower-list');
  assert.equal(await page.$eval('#search-popup', (p) => p.hidden), true);

  await press(page, 'f', 'Control');
  await page.keyboard.type('C#C');
  const triple = await column('first');
  assert.ok((await column('last')).every((formula) => formula.includes('C#C')));
  assert.ok(triple.length >= 2);
  await press(page, 'Escape');
  assert.equal((await shown(page)).lower, matches[1]);

  // F3 selects the matches of the same search in the focused list in the
  // field's order, from the best, and starts over after the last.
  const picked = [];
  for (let i = 0; i <= triple.length; i += 1) {
    await press(page, 'F3');
    picked.push((await shown(page)).lower);
  }
  assert.deepEqual(picked, [...triple, triple[0]]);

  await press(page, 'f', 'Control');
  await page.keyboard.type('zzz');
  assert.equal(await status(), 'Keine Treffer');
  await page.close();
});

test('at 1:1 the drawing has the strokes of molvana-draw --pair, stroke for stroke', async () => {
  const { page } = await openPage(shared.browser, fileUrl(oneFile));
  const pairs = [['Ethanol', 'Propan'], ['2-Butinsäure', 'Brommethylbenzol'],
    ['1,3,5-Hexatrien', '1,4-Benzoldicarbonsäure']];
  for (const [upper, lower] of pairs) {
    const link = `#oben=${encodeURIComponent(upper)}&unten=${encodeURIComponent(lower)}`;
    await page.evaluate((hash) => { location.hash = hash; }, link);
    await waitFor(async () => (await shown(page)).lower === lower, `${upper} and ${lower}`);
    const box = await page.$eval('#drawing', (d) => d.getBoundingClientRect().toJSON());
    assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), 'the drawing lies on whole pixels');
    const svg = await page.$eval('#drawing', (d) => d.innerHTML);
    const clip = { x: box.x, y: box.y, width: 710, height: 692 };
    const shot = decodePng(Buffer.from(await page.screenshot({ clip })));
    const native = decodePng(await draw('--pair', upper, lower, '--format', 'png'));
    const differences = strokeDifferences(native, shot, svg);
    assert.deepEqual(differences, [], `${upper} / ${lower}`);
  }
  await page.close();
});

test('on an iPad upright the lists stand above the drawing, rows are 44 px, and a tap selects', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true } });
  const layout = await page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect();
    return {
      listBottom: Math.max(box('#upper-list').bottom, box('#lower-list').bottom),
      drawingTop: box('#drawing').top,
      row: box('#upper-list .option').height,
      smallestButton: Math.min(...[...document.querySelectorAll('.tools button')]
        .map((b) => b.getBoundingClientRect().height)),
      overflow: document.documentElement.scrollWidth - innerWidth,
    };
  });
  assert.ok(layout.listBottom <= layout.drawingTop, JSON.stringify(layout));
  assert.ok(layout.row >= 44 && layout.smallestButton >= 44, JSON.stringify(layout));
  assert.ok(layout.overflow <= 0, JSON.stringify(layout));

  const target = await page.$eval('#upper-list [aria-selected="true"]', (o) => o.previousElementSibling.id);
  const box = await (await page.$(`#${target}`)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  const name = await page.$eval(`#${target}`, (o) => o.textContent);
  assert.equal((await shown(page)).upper, name);
  assert.equal((await shown(page)).description, core.description(name, 'Propan'));

  // The search field over the right-hand list stays on the screen.
  const lower = await (await page.$('#lower-list [aria-selected="true"]')).boundingBox();
  await page.touchscreen.tap(lower.x + lower.width / 2, lower.y + lower.height / 2);
  const find = await (await page.$('#find-button')).boundingBox();
  await page.touchscreen.tap(find.x + find.width / 2, find.y + find.height / 2);
  const popup = await page.$eval('#search-popup', (p) => p.getBoundingClientRect().toJSON());
  assert.ok(popup.left >= 0 && popup.right <= 820, JSON.stringify(popup));
  await page.close();
});

test('at 200 % zoom nothing is cut off: the lists go above the drawing', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 640, height: 400, deviceScaleFactor: 2 } });
  const layout = await page.evaluate(() => ({
    overflow: document.documentElement.scrollWidth - innerWidth,
    listsAbove: document.getElementById('lower-list').getBoundingClientRect().bottom
      <= document.getElementById('drawing').getBoundingClientRect().top,
    drawingWidth: document.getElementById('drawing').getBoundingClientRect().width,
  }));
  assert.deepEqual(layout, { overflow: 0, listsAbove: true, drawingWidth: 640 });
  await page.close();
});

test('Präsentation: F11 shows both names large, the arrows step, Escape leaves', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  const names = await listedNames(page);
  const headings = () => page.evaluate(() => [
    ...[...document.querySelectorAll('#presentation-sheet text[fill="#000080"]')].map((text) => text.textContent),
    document.getElementById('presentation').hidden]);
  await press(page, 'F11');
  assert.deepEqual(await headings(), ['Ethanol', 'Propan', false]);
  assert.equal(await page.$eval('main', (main) => main.inert), true);
  // The sheet is laid out for the screen: each heading comes out large and
  // within it, and the structures' letters, as rendered, reach 4 % of its
  // height (the label's line, the DOM's box of a one-letter label).
  const sizes = await page.evaluate(() => {
    const sheet = document.querySelector('#presentation-sheet svg');
    const heading = sheet.querySelector('text[fill="#000080"]').getBoundingClientRect();
    const letters = [...sheet.querySelectorAll('g text')].filter((text) => /^[CHO]$/.test(text.textContent))
      .map((text) => text.getBoundingClientRect().height);
    return { viewBox: sheet.getAttribute('viewBox'), screen: `0 0 ${innerWidth} ${innerHeight}`,
      heading: heading.height, headingRight: heading.right, letters: Math.min(...letters), width: innerWidth,
      height: innerHeight };
  });
  assert.equal(sizes.viewBox, sizes.screen);
  assert.ok(sizes.heading >= 0.04 * sizes.height && sizes.headingRight <= sizes.width, JSON.stringify(sizes));
  assert.ok(sizes.letters >= 0.04 * sizes.height, JSON.stringify(sizes));
  await press(page, 'ArrowDown');
  await press(page, 'ArrowUp', 'Shift');
  const expected = [names[names.indexOf('Ethanol') + 1], names[names.indexOf('Propan') - 1], false];
  assert.deepEqual(await headings(), expected);
  assert.deepEqual([(await shown(page)).upper, (await shown(page)).lower], expected.slice(0, 2));
  await press(page, 'Escape');
  assert.equal((await headings())[2], true);
  assert.equal(await page.$eval('main', (main) => main.inert), false);
  assert.equal((await shown(page)).focus, 'upper-list');
  assert.deepEqual(problems, []);
  await page.close();
});

test('Steckbrief: the button and Ctrl+I draw the blocks at the window\'s places, as molvana-draw --with-facts; a reload keeps it', async () => {
  // A context of its own, so that the choice kept does not reach the other tests.
  const context = await shared.browser.createBrowserContext();
  const { page, problems } = await openPage(context, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 640, height: 800 } });
  // Each line's text, its box in the drawing's pixels (the drawing shrinks
  // to the narrow screen) and its look.
  const steckbrief = () => page.evaluate(() => {
    const drawing = document.getElementById('drawing').getBoundingClientRect();
    const scale = 710 / drawing.width;
    const lines = [...document.querySelectorAll('#drawing text[fill="#606060"]')].map((text) => {
      const box = text.getBoundingClientRect();
      const style = getComputedStyle(text);
      return { text: text.textContent, left: (box.left - drawing.left) * scale, top: (box.top - drawing.top) * scale,
        look: `${style.fill} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}` };
    });
    return { pressed: document.getElementById('facts-button').getAttribute('aria-pressed'), scale, lines,
      heading: document.getElementById('print-heading').textContent,
      description: document.getElementById('drawing-description').textContent };
  });
  const off = await steckbrief();
  assert.deepEqual([off.pressed, off.lines], ['false', []]);
  assert.ok(off.scale > 1, 'the drawing is shrunk');

  const expected = [
    ...core.facts('Ethanol').map((text, line) => ({ text, top: 240 + 16 * line, bold: false })),
    ...core.facts('Propan').map((text, line) => ({ text, top: 296 + 240 + 16 * line, bold: false })),
    { text: core.relation('Ethanol', 'Propan'), top: 592, bold: true },
  ];
  const showsBlocks = (state) => {
    assert.equal(state.pressed, 'true');
    assert.deepEqual(state.lines.map((line) => line.text), expected.map((line) => line.text));
    state.lines.forEach((line, index) => {
      assert.ok(Math.abs(line.left - 20) <= 1 && Math.abs(line.top - expected[index].top) <= 1.5,
        `${line.text} at ${line.left}, ${line.top}`);
      const weight = expected[index].bold ? '700' : '400';
      assert.equal(line.look, `rgb(96, 96, 96) ${weight} 13px "Molvana Sans"`);
    });
    assert.equal(state.heading, core.headingWithFacts('Ethanol', 'Propan'));
    assert.ok(state.description.startsWith(core.description('Ethanol', 'Propan')));
    assert.ok(state.description.includes(core.facts('Propan')[0].split('; ')[0]), state.description);
  };
  await page.click('#facts-button');
  showsBlocks(await steckbrief());
  assert.equal(core.facts('Ethanol')[0], 'C₂H₆O; IUPAC-Name: Ethanol');
  // The drawing is molvana-draw's, element for element, as the page's DOM holds it.
  const native = (await draw('--pair', 'Ethanol', 'Propan', '--with-facts')).toString('utf8');
  const [shownSvg, nativeSvg] = await page.evaluate((text) => {
    const holder = document.createElement('div');
    holder.innerHTML = text.replace(/^<\?xml[^>]*\?>\s*/, '');
    return [document.querySelector('#drawing svg').outerHTML, holder.firstElementChild.outerHTML];
  }, native);
  assert.equal(shownSvg, nativeSvg);

  await press(page, 'i', 'Control');
  assert.deepEqual([(await steckbrief()).pressed, (await steckbrief()).lines], ['false', []]);
  await press(page, 'i', 'Control');
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  showsBlocks(await steckbrief());

  // The Präsentation shows the blocks too, in black, and the relation at the foot in bold.
  await press(page, 'F11');
  const presented = await page.$$eval('#presentation-sheet text[fill="#000000"][data-fit-width]',
    (texts) => texts.map((t) => t.textContent));
  // (The captions at the headings' right, both "CH3-…", are black too.)
  assert.deepEqual(presented.filter((text) => !text.startsWith('CH3')), expected.map((line) => line.text));
  await press(page, 'Escape');
  assert.deepEqual(problems, []);
  await context.close();
});

test('Halbstrukturformel: the button writes the captions as molvana-draw --caption condensed does, and back', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Benzoesäure', '2-Butinsäure'));
  const captions = () => page.$$eval('#drawing text[text-anchor="end"]', (texts) => texts.map((t) => t.textContent));
  const pressed = () => page.$eval('#condensed-button', (button) => button.getAttribute('aria-pressed'));
  assert.deepEqual([await pressed(), await captions()], ['false', ['(C6H6)-COOH', 'CH3-C#C-COOH']]);
  await page.click('#condensed-button');
  assert.deepEqual([await pressed(), await captions()], ['true', ['C₆H₅–COOH', 'CH₃–C≡C–COOH']]);
  const native = (await draw('--pair', 'Benzoesäure', '2-Butinsäure', '--caption', 'condensed')).toString('utf8');
  const [shownSvg, nativeSvg] = await page.evaluate((text) => {
    const holder = document.createElement('div');
    holder.innerHTML = text.replace(/^<\?xml[^>]*\?>\s*/, '');
    return [document.querySelector('#drawing svg').outerHTML, holder.firstElementChild.outerHTML];
  }, native);
  assert.equal(shownSvg, nativeSvg);
  await page.click('#condensed-button');
  assert.deepEqual(await captions(), ['(C6H6)-COOH', 'CH3-C#C-COOH']);
  assert.deepEqual(problems, []);
  await page.close();
});
