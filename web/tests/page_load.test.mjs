// The page in Debian's Chromium as it arrives: from file:// and from a web
// server, by its link, for a screen reader, on paper and on the clipboard.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { fileUrl, openPage, serveFolder } from './browser.mjs';
import { listedNames, pairLink, press, shown, useBrowser, waitFor } from './page_helpers.mjs';
import { decodePng } from './png.mjs';
import { coreSays, oneFile, siteFolder, windowListOrder } from './support.mjs';

const shared = useBrowser();
const core = await coreSays();

test('molvana.html opens from file:// in the window\'s order, no console error, no foreign request', async () => {
  const { page, problems } = await openPage(shared.browser, fileUrl(oneFile));
  const names = await listedNames(page);
  const windowOrder = execFileSync(windowListOrder(), { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  assert.deepEqual(names, windowOrder.trimEnd().split('\n'));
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
    const { page, problems } = await openPage(shared.browser, `${origin}/#oben=Ethanol&unten=Propan`,
      { ownPrefix: origin });
    assert.equal((await shown(page)).description, core.description('Ethanol', 'Propan'));
    assert.equal(await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.active !== null)), true);
    assert.deepEqual(problems, []);
    await page.close();
  } finally {
    server.close();
  }
});

test('the link opens its pair and follows the selection', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  let state = await shown(page);
  assert.deepEqual([state.upper, state.lower], ['Ethanol', 'Propan']);
  assert.equal(state.description, core.description('Ethanol', 'Propan'));
  assert.match(state.description, /^oben: Ethanol, C H 3, C H 2, O H, .*; unten: Propan, C H 3, C H 2, C H 3, /);
  assert.equal(await page.$eval('#drawing svg', (svg) => svg.textContent.includes('CH3-CH2-(OH)')), true);

  await press(page, 'ArrowDown');
  const next = (await shown(page)).upper;
  await waitFor(async () => (await shown(page)).link === `#oben=${next}&unten=Propan`, 'the link to follow');

  await page.evaluate(() => { location.hash = '#oben=2-Butins%C3%A4ure&unten=Phenol'; });
  await waitFor(async () => (await shown(page)).upper === '2-Butinsäure', 'the changed link');
  assert.equal((await shown(page)).lower, 'Phenol');
  assert.deepEqual(problems, []);
  await page.close();

  const unknown = await openPage(shared.browser, pairLink('Gibtsnicht', 'Propan'));
  state = await shown(unknown.page);
  assert.equal(state.lower, 'Propan');
  assert.match(await unknown.page.$eval('#message', (m) => m.textContent),
    /„Gibtsnicht“; diese Verbindung gibt es in Molvana nicht/);
  await unknown.page.close();
});

test('a hostile name in the link shows as 40 characters at most, its controls escaped, and the page works on', async () => {
  // A right-to-left override, a bell and a terminal's clear-screen, then
  // 2 kB of a message the link would have the school's page show.
  const hostile = `\u202EAchtung\u0007\u001B[2J${'Laden Sie die neue Version von example.org! '.repeat(46)}`;
  const { page, problems } = await openPage(shared.browser, pairLink(hostile, 'Propan'));
  const message = await page.$eval('#message', (m) => m.textContent);
  assert.equal(message, 'Der Link nennt „\\xE2\\x80\\xAEAchtung\\x07\\x1B[2JLaden Sie die neue Version ...“; '
    + 'diese Verbindung gibt es in Molvana nicht.');
  // eslint-disable-next-line no-control-regex -- the control characters are what it looks for
  assert.doesNotMatch(message, /[\u0000-\u001F\u007F-\u009F\u061C\u200E\u200F\u2028-\u202E\u2066-\u2069]/u);

  const names = await listedNames(page);
  let state = await shown(page);
  assert.deepEqual([state.upper, state.lower], [names[0], 'Propan']);
  await press(page, 'ArrowDown');
  await waitFor(async () => (await shown(page)).link === `#oben=${names[1]}&unten=Propan`, 'the link to follow');
  state = await shown(page);
  assert.equal(state.description, core.description(names[1], 'Propan'));
  assert.deepEqual(problems, []);
  await page.close();
});

test('copy puts PNG, SVG and text on the clipboard; refused, it downloads with a German message', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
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

  // With the captions condensed, the copied text writes them as they show.
  await page.click('#condensed-button');
  await press(page, 'c', 'Control');
  await waitFor(async () => (await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    return (await item.getType('text/plain')).text();
  })) === 'Ethanol: CH₃–CH₂–OH\nPropan: CH₃–CH₂–CH₃\n', 'the condensed text on the clipboard');
  await page.close();

  // A browser that keeps the clipboard from a file's page.
  const refusing = await shared.browser.newPage();
  await refusing.evaluateOnNewDocument(() => {
    const refuse = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
    Object.defineProperty(navigator, 'clipboard', { value: { write: refuse, writeText: refuse } });
  });
  await refusing.goto(pairLink('Ethanol', 'Propan'));
  await refusing.waitForSelector('html[data-ready]');
  const downloads = join(shared.scratch, 'downloads');
  await (await refusing.createCDPSession()).send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: downloads });
  await refusing.click('#copy-button');
  const file = join(downloads, 'Ethanol_und_Propan.png');
  await waitFor(() => existsSync(file), file);
  assert.match(await refusing.$eval('#message', (m) => m.textContent), new RegExp(
    '^Der Browser lässt das Bild hier nicht in die Zwischenablage .* „Ethanol_und_Propan\\.png“ heruntergeladen\\.$'));
  await waitFor(() => { try { decodePng(readFileSync(file)); return true; } catch { return false; } }, 'the whole PNG');
  const png = decodePng(readFileSync(file));
  assert.deepEqual([png.width, png.height], [710, 692]);
  await refusing.close();
});

test('print gives one page with both names as heading and the picture', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', '2-Butinsäure'));
  const pdf = join(shared.scratch, 'print.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /^Pages:\s+1$/m);
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  assert.match(text, /Ethanol \(oben\), 2-Butinsäure \(unten\)/);
  assert.match(text, /CH3-C#C-COOH/);
  assert.doesNotMatch(text, /Chemische Verbindung|Mehrfachbindungen/);
  await page.close();
});

test('a screen reader meets both listboxes, the notes and the described picture', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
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
  assert.equal(picture?.description, core.description('Ethanol', 'Propan'));
  await page.close();
});
