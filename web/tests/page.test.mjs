// The page in Debian's Chromium: from file:// and from a web server, by
// mouse, keys and touch, its search, pictures, link, print, Präsentation
// and what a screen reader meets, and its drawing beside molvana-draw's.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { fileUrl, launchBrowser, openPage, serveFolder } from './browser.mjs';
import { decodePng } from './png.mjs';
import { strokeDifferences } from './strokes.mjs';
import { draw, oneFile, siteFolder, windowListOrder } from './support.mjs';

let browser;
const scratch = mkdtempSync(join(tmpdir(), 'molvana-page-'));
before(async () => { browser = await launchBrowser(); });
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const pairLink = (upper, lower) => fileUrl(oneFile, `#oben=${encodeURIComponent(upper)}&unten=${encodeURIComponent(lower)}`);

function shown(page) {
  return page.evaluate(() => ({
    upper: document.querySelector('#upper-list [aria-selected="true"]')?.textContent,
    lower: document.querySelector('#lower-list [aria-selected="true"]')?.textContent,
    description: document.getElementById('drawing-description').textContent,
    announced: document.getElementById('announcer').textContent,
    link: decodeURIComponent(location.hash),
    focus: document.activeElement?.id,
  }));
}

const listedNames = (page) => page.$$eval('#upper-list .option', (options) => options.map((o) => o.textContent));

async function press(page, key, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

async function waitFor(condition, what, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test('molvana.html opens from file:// in the window\'s list order, with no console error and no request but its own file', async () => {
  const { page, problems } = await openPage(browser, fileUrl(oneFile));
  const names = await listedNames(page);
  assert.deepEqual(names, execFileSync(windowListOrder(), { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trimEnd().split('\n'));
  assert.deepEqual(await page.$$eval('#lower-list .option', (options) => options.map((o) => o.textContent)), names);
  const state = await shown(page);
  assert.deepEqual([state.upper, state.lower], [names[0], names[1]]);
  assert.equal(state.link, `#oben=${names[0]}&unten=${names[1]}`);
  assert.equal(state.focus, 'upper-list');
  assert.equal(await page.$$eval('#drawing svg line', (lines) => lines.length > 0), true);

  // The policy lets nothing else in: a picture from elsewhere is refused.
  const refused = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective));
    const image = new Image();
    image.src = 'https://example.org/x.png';
  }));
  assert.equal(refused, 'img-src');
  assert.deepEqual(problems.filter((problem) => !problem.includes('example.org')), []);
  await page.close();
});

test('the folder build works from a web server and installs its service worker', async () => {
  const { server, origin } = await serveFolder(siteFolder);
  try {
    const { page, problems } = await openPage(browser, `${origin}/#oben=Ethanol&unten=Propan`, { ownPrefix: origin });
    assert.match((await shown(page)).description, /^oben: Ethanol, C H 3, C H 2, O H; unten: Propan/);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.active !== null)), true);
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    server.close();
  }
});

test('a click or a key selects, as in the window, and Tab goes upper list, notes, lower list', async () => {
  const { page } = await openPage(browser, fileUrl(oneFile));
  const names = await listedNames(page);
  const at = (name) => names.indexOf(name);

  const ethanol = await page.$(`#lower-list-${at('Ethanol')}`);
  await ethanol.click();
  let state = await shown(page);
  assert.equal(state.lower, 'Ethanol');
  assert.match(state.description, /; unten: Ethanol, C H 3, C H 2, O H$/);
  assert.equal(state.announced, 'unten: Ethanol, C H 3, C H 2, O H');
  await waitFor(async () => (await shown(page)).link.endsWith('&unten=Ethanol'), 'the link to follow');

  await page.focus('#upper-list');
  const pageRows = await page.$eval('#upper-list', (list) => Math.floor(list.clientHeight / list.firstElementChild.offsetHeight) - 1);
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

test('the link opens its pair and follows the selection', async () => {
  const { page, problems } = await openPage(browser, pairLink('Ethanol', 'Propan'));
  let state = await shown(page);
  assert.deepEqual([state.upper, state.lower], ['Ethanol', 'Propan']);
  assert.equal(state.description, 'oben: Ethanol, C H 3, C H 2, O H; unten: Propan, C H 3, C H 2, C H 3');
  assert.equal(await page.$eval('#drawing svg', (svg) => svg.textContent.includes('CH3-CH2-(OH)')), true);

  await press(page, 'ArrowDown');
  const next = (await shown(page)).upper;
  await waitFor(async () => (await shown(page)).link === `#oben=${next}&unten=Propan`, 'the link to follow');

  await page.evaluate(() => { location.hash = '#oben=2-Butins%C3%A4ure&unten=Phenol'; });
  await waitFor(async () => (await shown(page)).upper === '2-Butinsäure', 'the changed link');
  assert.equal((await shown(page)).lower, 'Phenol');
  assert.deepEqual(problems, []);
  await page.close();

  const unknown = await openPage(browser, pairLink('Gibtsnicht', 'Propan'));
  state = await shown(unknown.page);
  assert.equal(state.lower, 'Propan');
  assert.match(await unknown.page.$eval('#message', (m) => m.textContent), /„Gibtsnicht“; diese Verbindung gibt es in Molvana nicht/);
  await unknown.page.close();
});

test('Ctrl+F searches names and formulas over the focused list; Enter selects, Escape leaves all as it was', async () => {
  const { page } = await openPage(browser, pairLink('Ethanol', 'Propan'));
  await page.focus('#lower-list');
  await press(page, 'f', 'Control');
  const [popupTop, listTop] = await page.evaluate(() => [
    document.getElementById('search-popup').getBoundingClientRect().top,
    document.getElementById('lower-list').getBoundingClientRect().top]);
  assert.equal(popupTop, listTop);
  assert.equal(await page.$eval('#search-status', (s) => s.textContent), 'Tippen Sie einen Teil des Namens oder der Formel.');

  await page.keyboard.type('essigsaure');
  const matches = await page.$$eval('#search-matches .match span:first-child', (spans) => spans.map((s) => s.textContent));
  assert.ok(matches.length >= 2 && matches.every((name) => /essigsäure/i.test(name)), matches.join(', '));
  assert.equal(await page.$eval('#search-status', (s) => s.textContent), `${matches.length} Treffer`);
  await press(page, 'ArrowDown');
  await press(page, 'Enter');
  let state = await shown(page);
  assert.equal(state.lower, matches[1]);
  assert.equal(state.focus, 'lower-list');
  assert.equal(await page.$eval('#search-popup', (p) => p.hidden), true);

  await press(page, 'f', 'Control');
  await page.keyboard.type('C#C');
  const triple = await page.$$eval('#search-matches .match span:last-child', (spans) => spans.map((s) => s.textContent));
  assert.ok(triple.length > 0 && triple.every((formula) => formula.includes('C#C')));
  await press(page, 'Escape');
  assert.equal((await shown(page)).lower, matches[1]);

  // F3 goes on to the next match of the same search in the focused list.
  await press(page, 'F3');
  const first = (await shown(page)).lower;
  await press(page, 'F3');
  const second = (await shown(page)).lower;
  assert.ok(triple.length === 1 || first !== second);
  for (const name of [first, second]) {
    assert.match(await page.$eval('#drawing svg', (svg) => svg.textContent), /C#C/, name);
  }

  await press(page, 'f', 'Control');
  await page.keyboard.type('zzz');
  assert.equal(await page.$eval('#search-status', (s) => s.textContent), 'Keine Treffer');
  await page.close();
});

test('copy puts PNG, SVG and text on the clipboard, and where the browser refuses, downloads with a German message', async () => {
  const { page } = await openPage(browser, pairLink('Ethanol', 'Propan'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  await press(page, 'c', 'Control');
  await waitFor(() => page.$eval('#message', (m) => !m.hidden), 'the copy message');
  assert.equal(await page.$eval('#message', (m) => m.textContent), 'Bild kopiert: Ethanol (oben), Propan (unten).');
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    return { types: [...item.types].sort(), text: await (await item.getType('text/plain')).text() };
  });
  assert.deepEqual(copied.types, ['image/png', 'image/svg+xml', 'text/plain']);
  assert.equal(copied.text, 'Ethanol: CH3-CH2-(OH)\nPropan: CH3-CH2-CH3\n');
  await page.close();

  // A browser that keeps the clipboard from a file's page.
  const refusing = await browser.newPage();
  await refusing.evaluateOnNewDocument(() => {
    const refuse = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
    Object.defineProperty(navigator, 'clipboard', { value: { write: refuse, writeText: refuse } });
  });
  await refusing.goto(pairLink('Ethanol', 'Propan'));
  await refusing.waitForSelector('html[data-ready]');
  const downloads = join(scratch, 'downloads');
  await (await refusing.createCDPSession()).send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await refusing.click('#copy-button');
  const file = join(downloads, 'Ethanol_und_Propan.png');
  await waitFor(() => existsSync(file), file);
  assert.match(await refusing.$eval('#message', (m) => m.textContent),
    /^Der Browser lässt das Bild hier nicht in die Zwischenablage .* „Ethanol_und_Propan\.png“ heruntergeladen\.$/);
  await waitFor(() => { try { decodePng(readFileSync(file)); return true; } catch { return false; } }, 'the whole PNG');
  const png = decodePng(readFileSync(file));
  assert.deepEqual([png.width, png.height], [710, 692]);
  await refusing.close();
});

test('print gives one page with both names as heading and the picture', async () => {
  const { page } = await openPage(browser, pairLink('Ethanol', '2-Butinsäure'));
  const pdf = join(scratch, 'print.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /^Pages:\s+1$/m);
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  assert.match(text, /Ethanol \(oben\), 2-Butinsäure \(unten\)/);
  assert.match(text, /CH3-C#C-COOH/);
  assert.doesNotMatch(text, /Chemische Verbindung|Mehrfachbindungen/);
  await page.close();
});

test('a screen reader meets both listboxes, the notes and the described picture', async () => {
  const { page } = await openPage(browser, pairLink('Ethanol', 'Propan'));
  const tree = await page.accessibility.snapshot();
  const nodes = [];
  const walk = (node) => { nodes.push(node); (node.children ?? []).forEach(walk); };
  walk(tree);
  const find = (role, name) => nodes.find((node) => node.role === role && node.name === name);
  for (const name of ['Chemische Verbindung, obere Formel', 'Chemische Verbindung, untere Formel']) {
    assert.ok(find('listbox', name), name);
  }
  assert.ok(find('textbox', 'Hinweise zur Darstellung'));
  const picture = nodes.find((node) => node.role === 'image' && node.name === 'Strukturformeln');
  assert.equal(picture?.description, 'oben: Ethanol, C H 3, C H 2, O H; unten: Propan, C H 3, C H 2, C H 3');
  await page.close();
});

test('at 1:1 the drawing has the strokes of molvana-draw --pair, stroke for stroke', async () => {
  const { page } = await openPage(browser, fileUrl(oneFile));
  const pairs = [['Ethanol', 'Propan'], ['2-Butinsäure', 'Brommethylbenzol'], ['1,3,5-Hexatrien', '1,4-Benzoldicarbonsäure']];
  for (const [upper, lower] of pairs) {
    await page.evaluate((link) => { location.hash = link; }, `#oben=${encodeURIComponent(upper)}&unten=${encodeURIComponent(lower)}`);
    await waitFor(async () => (await shown(page)).lower === lower, `${upper} and ${lower}`);
    const box = await page.$eval('#drawing', (d) => d.getBoundingClientRect().toJSON());
    assert.ok(Number.isInteger(box.x) && Number.isInteger(box.y), 'the drawing lies on whole pixels');
    const svg = await page.$eval('#drawing', (d) => d.innerHTML);
    const shot = decodePng(Buffer.from(await page.screenshot({ clip: { x: box.x, y: box.y, width: 710, height: 692 } })));
    const native = decodePng(await draw('--pair', upper, lower, '--format', 'png'));
    const differences = strokeDifferences(native, shot, svg);
    assert.deepEqual(differences, [], `${upper} / ${lower}`);
  }
  await page.close();
});

test('on an iPad upright the lists stand above the drawing, rows are 44 px, and a tap selects', async () => {
  const { page } = await openPage(browser, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true } });
  const layout = await page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect();
    return {
      listBottom: Math.max(box('#upper-list').bottom, box('#lower-list').bottom),
      drawingTop: box('#drawing').top,
      row: box('#upper-list .option').height,
      smallestButton: Math.min(...[...document.querySelectorAll('.tools button')].map((b) => b.getBoundingClientRect().height)),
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
  assert.match((await shown(page)).description, new RegExp(`^oben: ${name.replace(/[()+]/g, '\\$&')},`));
  await page.close();
});

test('at 200 % zoom nothing is cut off: the lists go above the drawing', async () => {
  const { page } = await openPage(browser, pairLink('Ethanol', 'Propan'),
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
  const { page, problems } = await openPage(browser, pairLink('Ethanol', 'Propan'));
  const names = await listedNames(page);
  const headings = () => page.evaluate(() => [
    document.getElementById('presentation-upper-name').textContent,
    document.getElementById('presentation-lower-name').textContent,
    document.getElementById('presentation').hidden]);
  await press(page, 'F11');
  assert.deepEqual(await headings(), ['Ethanol', 'Propan', false]);
  assert.ok(await page.$eval('#presentation h2', (h) => parseFloat(getComputedStyle(h).fontSize) >= 32));
  await press(page, 'ArrowDown');
  await press(page, 'ArrowUp', 'Shift');
  const expected = [names[names.indexOf('Ethanol') + 1], names[names.indexOf('Propan') - 1], false];
  assert.deepEqual(await headings(), expected);
  assert.deepEqual([(await shown(page)).upper, (await shown(page)).lower], expected.slice(0, 2));
  await press(page, 'Escape');
  assert.equal((await headings())[2], true);
  assert.deepEqual(problems, []);
  await page.close();
});
