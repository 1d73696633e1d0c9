// The browser edition's budgets, measured in Debian's headless Chromium:
//   node bench/web_bench.mjs [WEB_BUILD_DIR] [RUNS]
// 1. molvana.html's size, as sent and gzipped (budget: 160 KB gzipped, with the name parser and namer inside);
// 2. the first drawing after navigation, from file://, each run in a fresh
//    browser context (budget: 500 ms), the median and the slowest of RUNS;
// 3. a new selection by the Down key: from the key event to the new SVG in
//    the page with its layout done (budget: 16 ms at the 95th percentile),
//    and to the frame that shows it, as the Event Timing API reports it;
// 4. a name typed in "Eigene Verbindung": from Enter to its drawing in the
//    page with its layout done (parsed, written and drawn, or its fault
//    shown), the median over the textbook names (budget: one frame, 16 ms).
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { fileUrl, launchBrowser } from '../web/tests/browser.mjs';

const webBuild = resolve(process.argv[2] ?? 'build-web');
const runs = Number(process.argv[3] ?? 15);
const SELECTIONS = 300;
const TEXTBOOK_NAMES = join(dirname(fileURLToPath(import.meta.url)), '../tests/textbook_names.txt');

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
};
const ms = (value) => `${value.toFixed(1)} ms`;
const verdict = (ok) => (ok ? 'met' : 'MISSED');

function size() {
  const bytes = readFileSync(join(webBuild, 'molvana.html'));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  return { bytes: bytes.length, gzipped };
}

async function firstDrawing(browser, url) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    times.push(await page.evaluate(() => ({
      drawing: performance.getEntriesByName('molvana-first-drawing')[0].startTime,
      contentfulPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
    })));
    await context.close();
  }
  return times;
}

async function selections(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => {
    window.benchTimes = [];
    window.benchEvents = [];
    let keyTime = 0;
    document.addEventListener('keydown', (event) => { keyTime = event.timeStamp; }, { capture: true });
    new MutationObserver(() => {
      document.getElementById('drawing').getBoundingClientRect();  // style and layout done
      window.benchTimes.push(performance.now() - keyTime);
    }).observe(document.getElementById('drawing'), { childList: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name === 'keydown') window.benchEvents.push(entry.duration);
      }
    }).observe({ type: 'event', durationThreshold: 16, buffered: false });
  });
  await page.focus('#upper-list');
  await page.keyboard.press('Home');
  const nextFrame = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  for (let i = 0; i < SELECTIONS; i += 1) {
    await page.keyboard.press('ArrowDown');
    await nextFrame();
  }
  await new Promise((done) => setTimeout(done, 200));
  const result = await page.evaluate(() => ({ times: window.benchTimes.slice(1), slowFrames: window.benchEvents }));
  await page.close();
  return result;
}

function textbookNames() {
  return readFileSync(TEXTBOOK_NAMES, 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t')[0]);
}

// Each name typed into the field and drawn by Enter in the lower pane,
// timed from the key to the drawing (or the fault) in place with layout.
async function typedNames(browser, url, names) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  await page.select('#own-pane', 'lower');
  const times = await page.evaluate(async (typed) => {
    const field = document.getElementById('own-field');
    const nextFrame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    const spent = [];
    for (const name of typed) {
      field.value = name;
      await nextFrame();
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      document.getElementById('drawing').getBoundingClientRect();
      document.getElementById('own-fault').getBoundingClientRect();
      spent.push(performance.now() - start);
    }
    return spent;
  }, names);
  await page.close();
  return times;
}

const browser = await launchBrowser();
try {
  const url = fileUrl(join(webBuild, 'molvana.html'));
  const { bytes, gzipped } = size();
  const first = await firstDrawing(browser, url);
  const drawings = first.map((t) => t.drawing);
  const { times, slowFrames } = await selections(browser, url);
  const names = textbookNames();
  const typed = await typedNames(browser, url, names);

  console.log(`molvana.html: ${(bytes / 1000).toFixed(1)} kB, gzipped ${(gzipped / 1000).toFixed(1)} kB`
    + ` (budget 160 kB: ${verdict(gzipped <= 160_000)})`);
  console.log(`first drawing after navigation, ${runs} runs: median ${ms(quantile(drawings, 0.5))},`
    + ` slowest ${ms(Math.max(...drawings))} (budget 500 ms: ${verdict(Math.max(...drawings) <= 500)});`
    + ` first contentful paint median ${ms(quantile(first.map((t) => t.contentfulPaint), 0.5))}`);
  console.log(`new selection, ${times.length} Down keys, key to SVG in place with layout:`
    + ` median ${ms(quantile(times, 0.5))}, p95 ${ms(quantile(times, 0.95))}, slowest ${ms(Math.max(...times))}`
    + ` (budget 16 ms at p95: ${verdict(quantile(times, 0.95) <= 16)})`);
  // The Event Timing API reports only events of 16 ms or more, rounded to
  // 8 ms, from the key's arrival to the frame that shows its result.
  const shownAfter = [...slowFrames, ...Array(Math.max(0, times.length - slowFrames.length)).fill(8)];
  console.log(`the same keys to the frame that shows them (Event Timing; ${times.length - slowFrames.length}`
    + ` under 16 ms): median ${ms(quantile(shownAfter, 0.5))}, p95 ${ms(quantile(shownAfter, 0.95))}`);
  console.log(`a typed name parsed and drawn ("Eigene Verbindung", Enter), ${names.length} textbook names:`
    + ` median ${ms(quantile(typed, 0.5))}, p95 ${ms(quantile(typed, 0.95))}, slowest ${ms(Math.max(...typed))}`
    + ` (budget 16 ms at the median: ${verdict(quantile(typed, 0.5) <= 16)})`);
} finally {
  await browser.close();
}
