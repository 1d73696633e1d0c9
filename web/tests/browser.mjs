// Debian's Chromium through puppeteer-core for the page tests and the
// benchmark: a headless browser, pages that record every console message,
// script error and request, and a small static server for the folder build.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';

import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.MOLVANA_CHROMIUM ?? '/usr/bin/chromium';

export function launchBrowser(extraArgs = []) {
  // As root Chromium runs only without its sandbox.
  return puppeteer.launch({
    executablePath: CHROMIUM,
    args: ['--no-sandbox', '--headless=new', ...extraArgs],
  });
}

export function fileUrl(path, hash = '') {
  return `${pathToFileURL(path).href}${hash}`;
}

// A new page that keeps what would show a fault: console errors and
// warnings, uncaught script errors, and requests outside `ownPrefix`
// (data: and blob: URLs are the page's own parts).
export async function openPage(browser, url, { viewport = { width: 1280, height: 800 }, ownPrefix } = {}) {
  const page = await browser.newPage();
  const problems = [];
  const own = ownPrefix ?? url.replace(/#.*$/, '');
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
  page.on('request', (request) => {
    const target = request.url();
    if (!target.startsWith(own) && !/^(data|blob):/.test(target)) problems.push(`request: ${target}`);
  });
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('html[data-ready]', { timeout: 15_000 });
  return { page, problems };
}

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder` on 127.0.0.1 at a free port, as any static web server would.
export function serveFolder(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(folder, path);
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      statSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}
