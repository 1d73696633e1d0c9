// The page at the screens of a school: an iPad in landscape, a Windows PC's
// browser area between its bars and the task bar, a desktop, a phone. What
// must be seen is measured on the rendered page against the viewport.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage } from './browser.mjs';
import { pairLink, useBrowser } from './page_helpers.mjs';

const shared = useBrowser();

// The rows of each list wholly on the screen, the page not scrolled.
const wholeRows = (page) => page.evaluate(() => ['#upper-list', '#lower-list'].map((selector) => {
  const list = document.querySelector(selector);
  const room = list.getBoundingClientRect();
  const top = Math.max(room.top, 0);
  const bottom = Math.min(room.top + list.clientHeight, innerHeight);
  return [...list.querySelectorAll('.option')].filter((option) => {
    const box = option.getBoundingClientRect();
    return box.top >= top - 0.5 && box.bottom <= bottom + 0.5;
  }).length;
}));

const boxOf = (page, selector) => page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());
const sideways = (page) => page.evaluate(() => document.documentElement.scrollWidth - innerWidth);

test('iPad landscape (1080 x 810): at least 8 whole rows in each list, the drawing whole, nothing sideways', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 1080, height: 810, isMobile: true, hasTouch: true } });
  const rows = await wholeRows(page);
  assert.ok(rows.every((count) => count >= 8), `whole rows ${rows}`);
  assert.ok((await boxOf(page, '#upper-list .option')).height >= 44, 'rows a finger can hit');
  const drawing = await boxOf(page, '#drawing');
  assert.ok(drawing.bottom <= 810 && drawing.right <= 1080, JSON.stringify(drawing));
  assert.equal(await sideways(page), 0);
  assert.deepEqual(problems, []);
  await page.close();
});

test('a PC\'s browser area (1366 x 625): the drawing and the Steckbrief\'s relation line without scrolling', async () => {
  const context = await shared.browser.createBrowserContext();  // the Steckbrief's choice stays in it
  const { page, problems } = await openPage(context, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 1366, height: 625 } });
  await page.click('#facts-button');
  const drawing = await boxOf(page, '#drawing');
  // The relation is the Steckbrief's last line, in bold.
  const relation = await page.$$eval('#drawing text[fill="#606060"]', (texts) => ({
    text: texts.at(-1).textContent, weight: getComputedStyle(texts.at(-1)).fontWeight,
    bottom: texts.at(-1).getBoundingClientRect().bottom }));
  assert.ok(drawing.bottom <= 625 && drawing.right <= 1366, JSON.stringify(drawing));
  assert.ok(drawing.height >= 500, `the drawing shrinks no more than it must: ${drawing.height}`);
  assert.equal(relation.weight, '700');
  assert.ok(relation.bottom <= 625, JSON.stringify(relation));
  assert.ok((await wholeRows(page)).every((count) => count >= 8));
  assert.equal(await sideways(page), 0);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a desktop (1366 x 768) keeps the window\'s look: the drawing at 710 x 692 beside the 217 px panel', async () => {
  const { page } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'), { viewport: { width: 1366, height: 768 } });
  const drawing = await boxOf(page, '#drawing');
  const panel = await boxOf(page, '.choice');
  assert.deepEqual([drawing.width, drawing.height, drawing.left, panel.width], [710, 692, 217, 217]);
  await page.close();
});

test('a phone (390 x 844): the tool bar, both lists, the notes and both panes are reached by scrolling', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'),
    { viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } });
  assert.equal(await sideways(page), 0);
  const parts = ['.tools button', '#upper-list', '#lower-list', '#notes', '#drawing'];
  for (const selector of parts) {
    const boxes = await page.$$eval(selector, (elements) => elements.map((element) => {
      element.scrollIntoView({ block: 'nearest' });
      const box = element.getBoundingClientRect();
      return { selector: element.id || element.textContent, left: box.left, right: box.right, top: box.top,
        bottom: box.bottom, width: box.width, height: box.height };
    }));
    for (const box of boxes) {
      // Scrolled to, each part lies on the screen whole (the drawing, as
      // tall as it is wide, fits the phone's height).
      assert.ok(box.width > 0 && box.left >= 0 && box.right <= 390 && box.top >= 0 && box.bottom <= 844,
        JSON.stringify(box));
    }
  }
  // Both panes are drawn in the drawing: its upper and its lower half hold structure strokes.
  const panes = await page.$eval('#drawing', (drawing) => {
    const box = drawing.getBoundingClientRect();
    const middle = box.top + box.height / 2;
    const strokes = [...drawing.querySelectorAll('line, text')].map((element) => element.getBoundingClientRect());
    return [strokes.filter((s) => s.bottom <= middle).length, strokes.filter((s) => s.top >= middle).length];
  });
  assert.ok(panes.every((count) => count > 0), `strokes above and below the middle: ${panes}`);
  assert.deepEqual(problems, []);
  await page.close();
});
