// The Präsentation without a keyboard, on an iPad in landscape (touch) and
// with a mouse: swipes and arrows step each half's compound, the close
// button leaves.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { test } from 'node:test';

import { openPage } from './browser.mjs';
import { listedNames, pairLink, shown, useBrowser, waitFor } from './page_helpers.mjs';

const shared = useBrowser();
const IPAD_LANDSCAPE = { width: 1080, height: 810, isMobile: true, hasTouch: true };

// The names the sheet shows as headings, and whether the view is on.
const presented = (page) => page.evaluate(() => ({
  headings: [...document.querySelectorAll('#presentation-sheet text[fill="#000080"]')].map((t) => t.textContent),
  on: !document.getElementById('presentation').hidden,
}));

// Each arrow's box, whether it shows, and whether it can step.
const arrows = (page) => page.$$eval('.presentation-step', (buttons) => buttons.map((button) => {
  const box = button.getBoundingClientRect();
  return { list: button.dataset.list, step: Number(button.dataset.step), label: button.getAttribute('aria-label'),
    shows: getComputedStyle(button).visibility === 'visible', disabled: button.disabled,
    x: box.x + box.width / 2, y: box.y + box.height / 2, width: box.width, height: box.height,
    inside: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight };
}));

// Where each half lies, as the core laid it out: the sheet's two headings
// (one above the other, or side by side).
const halves = (page) => page.$$eval('#presentation-sheet text[fill="#000080"]', (texts) => texts.map((text) => {
  const box = text.getBoundingClientRect();
  return { x: box.x, y: box.y };
}));

// A digest of what the screen shows in `clip`.
const snapshot = async (page, clip) => createHash('sha256').update(await page.screenshot({ clip })).digest('hex');

// A finger's stroke that comes to rest before it lifts: the browser takes
// one lifted at full speed for a fling, and the next tap only stops it.
async function swipe(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  const steps = 6;
  for (let i = 1; i <= steps; i += 1) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  }
  await new Promise((resolve) => setTimeout(resolve, 150));
  await page.touchscreen.touchEnd();
}

async function tapOn(page, point) {
  await page.touchscreen.tap(point.x, point.y);
}

test('iPad landscape: a swipe steps the half it crosses, an arrow steps, the close button leaves', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'), { viewport: IPAD_LANDSCAPE });
  const names = await listedNames(page);
  const after = (name, by) => names[names.indexOf(name) + by];
  const start = await (await page.$('#presentation-button')).boundingBox();
  await tapOn(page, { x: start.x + start.width / 2, y: start.y + start.height / 2 });
  await waitFor(async () => (await presented(page)).on, 'the Präsentation');
  assert.deepEqual((await presented(page)).headings, ['Ethanol', 'Propan']);

  // Without a keyboard the arrows show from the start, a finger's size, on the screen.
  const shownArrows = await arrows(page);
  assert.equal(shownArrows.length, 4);
  for (const arrow of shownArrows) {
    assert.ok(arrow.shows && arrow.inside && arrow.width >= 44 && arrow.height >= 44, JSON.stringify(arrow));
  }
  assert.match(shownArrows.find((a) => a.list === 'lower' && a.step === 1).label, /^Nächste Verbindung der unteren/);

  const [upperHeading, lowerHeading] = await halves(page);
  const sideBySide = Math.abs(upperHeading.y - lowerHeading.y) < 1;
  const { width, height } = IPAD_LANDSCAPE;
  const upperClip = sideBySide ? { x: 0, y: 0, width: lowerHeading.x - 8, height }
    : { x: 0, y: 0, width, height: lowerHeading.y - 8 };
  const lowerClip = sideBySide ? { x: lowerHeading.x, y: 0, width: width - lowerHeading.x, height }
    : { x: 0, y: lowerHeading.y, width, height: height - lowerHeading.y };
  const middle = (clip) => ({ x: clip.x + clip.width / 2, y: clip.y + clip.height / 2 });
  const across = (clip, by) => ({ x: middle(clip).x + by * clip.width / 4, y: middle(clip).y });

  // A tap on the sheet, or a stroke mostly up or down, steps nothing.
  const pictureBefore = [await snapshot(page, upperClip), await snapshot(page, lowerClip)];
  await tapOn(page, middle(upperClip));
  await swipe(page, middle(upperClip), { x: middle(upperClip).x + 30, y: middle(upperClip).y + 120 });
  assert.deepEqual((await presented(page)).headings, ['Ethanol', 'Propan']);

  // To the left over the upper half: the upper list's next compound, drawn.
  await swipe(page, across(upperClip, 1), across(upperClip, -1));
  const next = after('Ethanol', 1);
  await waitFor(async () => (await presented(page)).headings[0] === next, `${next} above`);
  assert.deepEqual([(await shown(page)).upper, (await shown(page)).lower], [next, 'Propan']);
  assert.notEqual(await snapshot(page, upperClip), pictureBefore[0], 'the upper half is drawn anew');

  // To the right over the lower half: the lower list's previous compound.
  await swipe(page, across(lowerClip, -1), across(lowerClip, 1));
  const previous = after('Propan', -1);
  await waitFor(async () => (await presented(page)).headings[1] === previous, `${previous} below`);
  assert.equal((await shown(page)).lower, previous);
  assert.notEqual(await snapshot(page, lowerClip), pictureBefore[1], 'the lower half is drawn anew');

  // The arrows: the lower one back to Propan, the upper one back to Ethanol.
  const arrow = async (list, step) => (await arrows(page)).find((a) => a.list === list && a.step === step);
  await tapOn(page, await arrow('lower', 1));
  await tapOn(page, await arrow('upper', -1));
  await waitFor(async () => (await presented(page)).headings.join() === 'Ethanol,Propan', 'both back');
  assert.deepEqual([(await shown(page)).upper, (await shown(page)).lower], ['Ethanol', 'Propan']);

  const close = await (await page.$('#presentation-close')).boundingBox();
  assert.ok(close.width >= 44 && close.height >= 44, JSON.stringify(close));
  await tapOn(page, { x: close.x + close.width / 2, y: close.y + close.height / 2 });
  await waitFor(async () => !(await presented(page)).on, 'the page again');
  assert.equal(await page.$eval('main', (main) => main.inert), false);
  assert.deepEqual([(await shown(page)).upper, (await shown(page)).lower], ['Ethanol', 'Propan']);
  assert.deepEqual(problems, []);
  await page.close();
});

test('with a mouse the arrows show once it moves and click to step; at a list\'s end its arrow greys out', async () => {
  const { page, problems } = await openPage(shared.browser, pairLink('Ethanol', 'Propan'));
  const names = await listedNames(page);
  await page.keyboard.press('Home');
  await page.keyboard.press('F11');
  assert.equal((await presented(page)).headings[0], names[0]);
  assert.ok((await arrows(page)).every((arrow) => !arrow.shows), 'hidden until the mouse moves');
  await page.mouse.move(300, 300);
  await page.mouse.move(320, 310);
  const shownArrows = await arrows(page);
  assert.ok(shownArrows.every((arrow) => arrow.shows && arrow.inside), JSON.stringify(shownArrows));
  assert.deepEqual(shownArrows.filter((a) => a.disabled).map((a) => `${a.list} ${a.step}`), ['upper -1']);
  const arrow = (list, step) => shownArrows.find((a) => a.list === list && a.step === step);
  await page.mouse.click(arrow('upper', -1).x, arrow('upper', -1).y);
  assert.equal((await presented(page)).headings[0], names[0], 'the first stays first');

  await page.mouse.click(arrow('upper', 1).x, arrow('upper', 1).y);
  await waitFor(async () => (await presented(page)).headings[0] === names[1], `${names[1]} above`);

  // A drag with the mouse held down steps too: pointer events, not touch alone.
  const y = arrow('upper', 1).y;
  await page.mouse.move(700, y);
  await page.mouse.down();
  await page.mouse.move(500, y, { steps: 5 });
  await page.mouse.up();
  await waitFor(async () => (await presented(page)).headings[0] === names[2], `${names[2]} above`);
  assert.equal((await shown(page)).upper, names[2]);

  // Once the mouse rests, the arrows leave the projected sheet.
  await waitFor(async () => (await arrows(page)).every((a) => !a.shows), 'the arrows to fade');
  assert.deepEqual(problems, []);
  await page.close();
});
