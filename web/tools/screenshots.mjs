// The page's pictures for the README, taken in headless Chromium:
//   node web/tools/screenshots.mjs WEB_BUILD_DIR DOCS_DIR
// web.png at desktop size, web-ipad.png on an iPad held upright (with a
// tap's selection), web-presentation.png in the Präsentation view; and Üben:
// web-practice.png a question at 1366 x 768, web-practice-ipad.png one on an
// iPad held across, web-practice-class.png the class mode on a projector.
// Then the page in the other engines: web-firefox.png in Firefox ESR at
// desktop size, web-webkit-ipad.png in WebKit (the engine of every iPad) at
// the size of an iPad held upright; WebKit needs a display (xvfb-run).
import { join, resolve } from 'node:path';

import { fileUrl, launchBrowser, openPage } from '../tests/browser.mjs';
import { launchEngine } from '../tests/engines.mjs';

const [webBuild, docs] = process.argv.slice(2).map((path) => resolve(path));
const page = (hash) => fileUrl(join(webBuild, 'molvana.html'), hash);

const browser = await launchBrowser();
try {
  const desktop = await openPage(browser, page('#oben=2-Butins%C3%A4ure&unten=Brommethylbenzol'),
    { viewport: { width: 1100, height: 760 } });
  await desktop.page.screenshot({ path: join(docs, 'web.png') });

  const ipad = await openPage(browser, page('#oben=Ethanol&unten=Essigs%C3%A4ure'),
    { viewport: { width: 820, height: 1180, isMobile: true, hasTouch: true } });
  await ipad.page.screenshot({ path: join(docs, 'web-ipad.png') });

  const presentation = await openPage(browser, page('#oben=Tyrosin&unten=Phenylalanin'),
    { viewport: { width: 1280, height: 720 } });
  await presentation.page.keyboard.press('F11');
  await presentation.page.waitForSelector('#presentation:not([hidden]) svg');
  await presentation.page.screenshot({ path: join(docs, 'web-presentation.png') });

  const practice = await openPage(browser, page('#ueben=name,structure,class/formel:C4H10O&seed=11'),
    { viewport: { width: 1366, height: 768 } });
  await practice.page.waitForSelector('#practice-question:not([hidden])');
  await practice.page.type('#practice-answer', 'Butan-2-ol');
  await practice.page.click('#practice-check');
  await practice.page.screenshot({ path: join(docs, 'web-practice.png') });

  const practiceIpad = await openPage(browser, page('#ueben=structure/klasse:Alkohol&seed=3'),
    { viewport: { width: 1080, height: 810, isMobile: true, hasTouch: true } });
  await practiceIpad.page.waitForSelector('#practice-question:not([hidden])');
  await practiceIpad.page.screenshot({ path: join(docs, 'web-practice-ipad.png') });

  const practiceClass = await openPage(browser, page('#ueben=structure/klasse:Alkohol&seed=3'),
    { viewport: { width: 1280, height: 720 } });
  await practiceClass.page.click('#practice-class');
  await practiceClass.page.keyboard.press('Space');
  await practiceClass.page.screenshot({ path: join(docs, 'web-practice-class.png') });
} finally {
  await browser.close();
}

for (const [engine, file, viewport, hash] of [
  ['firefox', 'web-firefox.png', { width: 1100, height: 760 }, '#oben=2-Butins%C3%A4ure&unten=Brommethylbenzol'],
  ['webkit', 'web-webkit-ipad.png', { width: 768, height: 1024 }, '#oben=Ethanol&unten=Essigs%C3%A4ure'],
]) {
  const other = await launchEngine(engine);
  try {
    const opened = await other.open(page(hash), { viewport });
    await opened.page.screenshot({ path: join(docs, file) });
  } finally {
    await other.close();
  }
}
