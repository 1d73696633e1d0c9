// The engines a school's browsers run the page in, behind one small
// interface for the engine tests: Debian's Chromium and Firefox ESR through
// puppeteer-core (Firefox over WebDriver BiDi), and WebKit, the engine of
// every iPad, through WebKitGTK's WebDriver (webkit.mjs). MOLVANA_ENGINE
// names the engine a test file runs in.
import puppeteer from 'puppeteer-core';

import { launchBrowser, openPage } from './browser.mjs';
import { decodePng } from './png.mjs';
import { launchWebKit } from './webkit.mjs';

export const ENGINE = process.env.MOLVANA_ENGINE ?? 'chromium';
export const FIREFOX = process.env.MOLVANA_FIREFOX ?? '/usr/bin/firefox-esr';

// Installed in a WebKit page once it is ready (WebDriver cannot listen from
// the start): what would show a fault from then on.
function watchProblems() {
  const problems = [];
  window.molvanaTestProblems = problems;
  addEventListener('error', (event) => problems.push(`script error: ${event.message}`));
  addEventListener('unhandledrejection', (event) => problems.push(`script error: ${event.reason}`));
  for (const type of ['error', 'warn']) {
    const original = console[type];
    console[type] = (...args) => {
      problems.push(`console ${type}: ${args.join(' ')}`);
      original.apply(console, args);
    };
  }
}

// `open(url, { viewport })` gives the ready page and `problems()`, what
// it showed of faults (console errors and warnings, script errors, and in
// Chromium and Firefox requests outside the page).
export async function launchEngine(engine = ENGINE) {
  if (engine === 'webkit') {
    const webkit = await launchWebKit();
    return {
      async open(url, { viewport = { width: 1280, height: 800 } } = {}) {
        const { page } = webkit;
        await page.setViewport(viewport);
        await page.goto(url);
        await page.waitForSelector('html[data-ready]');
        await page.evaluate(watchProblems);
        return { page, problems: () => page.evaluate(() => window.molvanaTestProblems) };
      },
      close: () => webkit.close(),
    };
  }
  let browser;
  if (engine === 'firefox') {
    browser = await puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true });
  } else if (engine === 'chromium') {
    browser = await launchBrowser();
  } else {
    throw new Error(`no engine "${engine}" (chromium, firefox or webkit)`);
  }
  return {
    async open(url, options) {
      const { page, problems } = await openPage(browser, url, options);
      return { page, problems: async () => problems };
    },
    close: () => browser.close(),
  };
}

// The pixels of the element the selector finds, cut from what the engine
// shows in the viewport (WebKitGTK's own element screenshot comes out
// black at the top), as decodePng gives them.
export async function pictureOf(page, selector) {
  const box = await page.evaluate((wanted) => {
    const { x, y, width, height } = document.querySelector(wanted).getBoundingClientRect();
    return { x: Math.round(x), y: Math.round(y), width: Math.round(width), height: Math.round(height) };
  }, selector);
  const screen = decodePng(Buffer.from(await page.screenshot()));
  const rgba = new Uint8Array(box.width * box.height * 4);
  for (let row = 0; row < box.height; row += 1) {
    const start = ((box.y + row) * screen.width + box.x) * 4;
    rgba.set(screen.rgba.subarray(start, start + box.width * 4), row * box.width * 4);
  }
  return { width: box.width, height: box.height, rgba };
}
