// WebKit, the engine of every iPad, through WebKitGTK's WebDriver
// (Debian's webkit2gtk-driver) and its MiniBrowser: a small W3C WebDriver
// client over HTTP that offers the part of puppeteer's page the engine
// tests use (evaluate, click, keyboard, a screenshot of the viewport), so that the page
// helpers work on it unchanged. MiniBrowser has no headless mode: the
// tests run it under xvfb-run.
import { spawn } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';

export const WEBKIT_DRIVER = process.env.MOLVANA_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
const MINI_BROWSERS = ['x86_64-linux-gnu', 'aarch64-linux-gnu', 'i386-linux-gnu']
  .map((triplet) => `/usr/lib/${triplet}/webkit2gtk-4.1/MiniBrowser`);
export const MINI_BROWSER = process.env.MOLVANA_MINI_BROWSER ?? MINI_BROWSERS.find(existsSync) ?? MINI_BROWSERS[0];

// WebDriver's key codes, by the names puppeteer gives the keys.
const KEYS = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017',
  F3: '\uE033', F9: '\uE039', F11: '\uE03B',
};
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

function keyValue(key) {
  const value = KEYS[key] ?? ([...key].length === 1 ? key : undefined);
  if (value === undefined) throw new Error(`no WebDriver key for "${key}"`);
  return value;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function call(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) {
    throw new Error(`WebDriver ${method} ${path}: ${reply.value?.error}: ${reply.value?.message}`);
  }
  return reply.value;
}

// One MiniBrowser window in a session of its own; `page` is the tab the
// tests drive, navigated anew for each page they open.
class WebKitPage {
  constructor(session) {
    this.session = session;
    const keyActions = (actions) => this.#send('POST', '/actions',
      { actions: [{ type: 'key', id: 'keyboard', actions }] });
    this.keyboard = {
      down: (key) => keyActions([{ type: 'keyDown', value: keyValue(key) }]),
      up: (key) => keyActions([{ type: 'keyUp', value: keyValue(key) }]),
      press: (key) => keyActions([{ type: 'keyDown', value: keyValue(key) }, { type: 'keyUp', value: keyValue(key) }]),
      type: (text) => keyActions([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }])),
    };
  }

  #send(method, path, body) {
    return this.session.send(method, path, body);
  }

  // Sets the window so that the page's viewport is `width` x `height`.
  async setViewport({ width, height }) {
    for (let attempt = 0; attempt < 3; attempt += 1) {
      const inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] === width && inner[1] === height) return;
      const outer = await this.#send('GET', '/window/rect');
      await this.#send('POST', '/window/rect',
        { width: outer.width + width - inner[0], height: outer.height + height - inner[1] });
    }
    const inner = await this.evaluate(() => [innerWidth, innerHeight]);
    throw new Error(`the viewport stays ${inner.join(' x ')}, not ${width} x ${height}`);
  }

  async goto(url) {
    // A new URL that differs only in its fragment would not load the page again.
    await this.#send('POST', '/url', { url: 'about:blank' });
    await this.#send('POST', '/url', { url });
  }

  evaluate(work, ...args) {
    return this.#send('POST', '/execute/sync',
      { script: `return (${work}).apply(null, arguments);`, args });
  }

  async $(selector) {
    const found = await this.#send('POST', '/elements', { using: 'css selector', value: selector });
    return found.length === 0 ? null : found[0][ELEMENT];
  }

  async click(selector) {
    const element = await this.$(selector);
    if (element === null) throw new Error(`no element ${selector} to click`);
    await this.#send('POST', `/element/${element}/click`, {});
  }

  async waitForSelector(selector, { timeout = 15_000 } = {}) {
    const end = Date.now() + timeout;
    while ((await this.$(selector)) === null) {
      if (Date.now() > end) throw new Error(`timed out waiting for ${selector}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // A PNG of the viewport, written to `path` if one is given.
  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.#send('GET', '/screenshot'), 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }

  // The window stays for the next page; the session ends with the browser.
  async close() {}
}

// Starts WebKitWebDriver and a session with one MiniBrowser window.
export async function launchWebKit() {
  const port = await freePort();
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'] });
  let driverErrors = '';
  driver.stderr.on('data', (chunk) => { driverErrors += chunk; });
  const base = `http://127.0.0.1:${port}`;
  const end = Date.now() + 10_000;
  for (;;) {
    try {
      await call(base, 'GET', '/status');
      break;
    } catch (error) {
      if (Date.now() > end || driver.exitCode !== null) {
        driver.kill();
        throw new Error(`${WEBKIT_DRIVER} did not start: ${driverErrors || error.message}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  let created;
  try {
    created = await call(base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: MINI_BROWSER, args: ['--automation'] },
        },
      },
    });
  } catch (error) {
    driver.kill();
    throw error;
  }
  const session = {
    send: (method, path, body) => call(base, method, `/session/${created.sessionId}${path}`, body),
  };
  const page = new WebKitPage(session);
  return {
    page,
    async close() {
      try {
        await call(base, 'DELETE', `/session/${created.sessionId}`);
      } finally {
        driver.kill();
      }
    },
  };
}
