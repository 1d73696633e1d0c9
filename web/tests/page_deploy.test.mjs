// site/ on a school's web server as its IT runs it: a new build copied over
// the old one reaches a browser that has the old one, and two copies of the
// page on one server keep each other's offline cache. Each test starts a
// browser of its own, so that it begins with empty caches.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { launchBrowser, openPage } from './browser.mjs';
import { waitFor } from './page_helpers.mjs';
import { serveLikeApache } from './school_server.mjs';
import { siteFolder } from './support.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'molvana-deploy-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

const MONTH_AGO = new Date(Date.now() - 30 * 24 * 3600 * 1000);

function copySite(to, modified) {
  cpSync(siteFolder, to, { recursive: true });
  const touch = (folder) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) touch(path);
      utimesSync(path, modified, modified);
    }
  };
  touch(to);
}

// A new build over the one in `folder`, as a deployment copies it: a new
// version in index.html, a script that marks the page, and a worker with a
// new cache name (the build names it by the files' contents).
function deployNewBuild(folder) {
  const edit = (file, change) => writeFileSync(join(folder, file), change(readFileSync(join(folder, file), 'utf8')));
  edit('index.html', (page) => page.replace(/Molvana ([0-9.]+),/, 'Molvana $1-neu,'));
  edit('js/main.js', (script) => `${script}\ndocument.documentElement.dataset.build = 'neu';\n`);
  edit('sw.js', (worker) => {
    const [name] = worker.match(/[0-9a-f]{16}/);
    return worker.replace(name, name === 'f'.repeat(16) ? '0'.repeat(16) : 'f'.repeat(16));
  });
}

// The registration's worker at rest: none installing or waiting, the active
// one activated.
async function workerSettled(page) {
  await waitFor(() => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration !== undefined && registration.installing === null && registration.waiting === null
      && registration.active?.state === 'activated';
  }), 'the service worker to settle', 10_000);
}

// The build a page comes from: the version its index.html names and the
// mark of the new build's script.
function shownBuild(page) {
  return page.evaluate(() => ({
    version: /Molvana (\S+),/.exec(document.querySelector('.about p').textContent)[1],
    script: document.documentElement.dataset.build ?? 'alt',
  }));
}

// One visit: the page opened as a pupil opens it, which version it shows,
// and time for whatever the visit set going to finish, as a tab stays open
// for a lesson; with `workerCheck`, the browser's look for a new worker
// (which it takes on a visit, a second or two after the page) among it.
async function visit(browser, server, url, { workerCheck = false } = {}) {
  const asked = server.requests.length;
  const { page, problems } = await openPage(browser, url, { ownPrefix: server.origin });
  const shown = await shownBuild(page);
  if (workerCheck) {
    await waitFor(() => server.requests.slice(asked).some((path) => path.endsWith('/sw.js')), 'the worker check');
  }
  let quietSince = server.requests.length;
  await waitFor(async () => {
    await new Promise((resolve) => setTimeout(resolve, 300));
    const quiet = server.requests.length === quietSince;
    quietSince = server.requests.length;
    return quiet;
  }, 'the server to fall quiet');
  await workerSettled(page);
  await page.close();
  assert.deepEqual(problems, []);
  return shown;
}

test('a new build copied over site/ shows at the next visit or the one after, though the old files are a month old', async () => {
  const folder = join(scratch, 'update');
  copySite(folder, MONTH_AGO);
  const server = await serveLikeApache({ '/molvana/': folder });
  const browser = await launchBrowser();
  try {
    const url = `${server.origin}/molvana/`;
    const visitAndCheck = () => visit(browser, server, url, { workerCheck: true });
    const old = await visitAndCheck();
    assert.equal(old.script, 'alt');
    assert.deepEqual(await visitAndCheck(), old);

    deployNewBuild(folder);
    const seen = [await visitAndCheck(), await visitAndCheck()];
    const expected = { version: `${old.version}-neu`, script: 'neu' };
    assert.deepEqual(seen.at(-1), expected,
      `the visits after the update showed ${JSON.stringify(seen)}; asked for: ${server.requests.join(' ')}`);
  } finally {
    await browser.close();
    await server.stop();
  }
});

test('two copies of different builds on one server both open offline after each was visited', async () => {
  const copies = { '/molvana/': join(scratch, 'class-a'), '/molvana-neu/': join(scratch, 'class-b') };
  // Deployed today: the browser's own cache keeps nothing fresh for long.
  for (const folder of Object.values(copies)) copySite(folder, new Date());
  deployNewBuild(copies['/molvana-neu/']);
  const server = await serveLikeApache(copies);
  const browser = await launchBrowser();
  try {
    const urls = Object.keys(copies).map((path) => `${server.origin}${path}#oben=Ethanol&unten=Propan`);
    const online = [];
    for (const url of urls) online.push(await visit(browser, server, url));
    assert.notDeepEqual(online[0], online[1]);
    await server.stop();

    for (const [index, url] of urls.entries()) {
      const { page, problems } = await openPage(browser, url, { ownPrefix: server.origin })
        .catch((error) => assert.fail(`${url} does not open offline: ${error.message}`));
      assert.deepEqual(await shownBuild(page), online[index]);
      assert.equal(await page.$eval('#drawing svg', (svg) => svg.textContent.includes('CH3-CH2-(OH)')), true, url);
      assert.deepEqual(problems, [], url);
      await page.close();
    }
  } finally {
    await browser.close();
    await server.stop();
  }
});

test('a copy whose caches were cleared while its worker stayed fills them again at the next visit', async () => {
  const folder = join(scratch, 'cleared');
  copySite(folder, new Date());
  const server = await serveLikeApache({ '/molvana/': folder });
  const browser = await launchBrowser();
  try {
    const url = `${server.origin}/molvana/#oben=Ethanol&unten=Propan`;
    await visit(browser, server, url);
    // As the browser's "delete cached data" does it: the caches go, the
    // worker stays.
    const blank = await browser.newPage();
    const session = await blank.createCDPSession();
    await session.send('Storage.clearDataForOrigin', { origin: server.origin, storageTypes: 'cache_storage' });
    await blank.close();
    await visit(browser, server, url);
    await server.stop();

    const { page: offline, problems } = await openPage(browser, url, { ownPrefix: server.origin })
      .catch((error) => assert.fail(`the page does not open offline: ${error.message}`));
    assert.equal(await offline.$eval('#drawing svg', (svg) => svg.textContent.includes('CH3-CH2-(OH)')), true);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await server.stop();
  }
});

// A school server reached by its LAN name over plain http is no secure
// context: the page says once what that costs. On 127.0.0.1 (a secure
// context, as https would be) it says nothing.
test('over plain http from a LAN name the page says that offline use and the clipboard need https', async () => {
  const folder = join(scratch, 'http');
  copySite(folder, new Date());
  const server = await serveLikeApache({ '/molvana/': folder });
  const port = new URL(server.origin).port;
  const browser = await launchBrowser(['--host-resolver-rules=MAP schulserver.lan 127.0.0.1']);
  try {
    const note = async (url) => {
      const { page, problems } = await openPage(browser, url);
      const shown = await page.$eval('#message', (message) => ({
        hidden: message.hidden, text: message.textContent, secure: window.isSecureContext }));
      await page.close();
      return { ...shown, problems };
    };
    const local = await note(`${server.origin}/molvana/`);
    assert.deepEqual(local, { hidden: true, text: '', secure: true, problems: [] });
    const lan = await note(`http://schulserver.lan:${port}/molvana/`);
    assert.equal(lan.secure, false);
    assert.equal(lan.hidden, false);
    assert.match(lan.text, /https/);
    assert.match(lan.text, /Kopieren/);
  } finally {
    await browser.close();
    await server.stop();
  }
});
