// Puts the page together twice from web/page, the fonts, the compiled core
// and the page's words (its fixed labels, page_words.mjs): molvana.html,
// one file with everything inside (styles, font, scripts, and the
// WebAssembly deflated and in base64, which the page inflates), and site/,
// the same page as a folder of files for a web server, with a service
// worker for offline use. Each carries a Content-Security-Policy that lets
// the page load nothing but its own parts.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, join } from 'node:path';
import { parseArgs } from 'node:util';

import { compoundsOf, germanListOrder } from '../page/js/catalogue.js';
import { bundle } from './bundle.mjs';
import { minified, minifiedStyle } from './minify.mjs';
import { fillWords, loadPageWords } from './page_words.mjs';

const { values: options } = parseArgs({
  options: Object.fromEntries(['page', 'fonts', 'font-licence', 'core', 'words', 'one-file', 'site', 'version', 'esbuild', 'zopfli']
    .map((name) => [name, { type: 'string' }])),
});
for (const [name, value] of Object.entries(options)) {
  if (!value) throw new Error(`assemble: --${name} is missing`);
}

const FONT_FACES = [
  { file: 'DejaVuSans.woff2', weight: 'normal' },
  { file: 'DejaVuSans-Bold.woff2', weight: 'bold' },
];

const read = (path) => readFileSync(path, 'utf8');
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function fontFaces(sourceOf) {
  return FONT_FACES.map(({ file, weight }) => `@font-face {
  font-family: "Molvana Sans";
  src: url(${sourceOf(file)}) format("woff2");
  font-weight: ${weight};
  font-style: normal;
  font-display: block;
}`).join('\n');
}

function fill(template, parts) {
  let page = template;
  for (const [marker, text] of Object.entries(parts)) {
    const placeholder = `<!--molvana:${marker}-->`;
    if (!page.includes(placeholder)) throw new Error(`assemble: index.html lacks ${placeholder}`);
    page = page.replace(placeholder, () => text);
  }
  return page;
}

function inlineScript(code, type = '') {
  if (/<\/script/i.test(code)) throw new Error('assemble: a script holds "</script", which would end it early');
  return `<script${type ? ` type="${type}"` : ''}>${code}</script>`;
}

function cspMeta(directives) {
  return `<meta http-equiv="Content-Security-Policy" content="${directives.join('; ')}">`;
}

// The lists' order, sorted here once with the page's own German collation
// rather than on every visit: a meta element the page reads.
async function listOrderMeta() {
  const create = createRequire(import.meta.url)(join(options.core, 'molvana-core.js'));
  const core = await create({ wasmBinary: readFileSync(join(options.core, 'molvana-core.wasm')) });
  const names = compoundsOf(core).map((compound) => compound.name);
  return `<meta name="molvana-list-order" content="${germanListOrder(names).join(' ')}">`;
}

const template = fillWords(read(join(options.page, 'index.html')), await loadPageWords(options.words),
  { version: options.version });
// Emscripten's loader, minified once for both: nobody reads its generated
// code, and the module tests load the one site/ carries.
const coreScript = await minified(read(join(options.core, 'molvana-core.js')));
// The page's modules joined and minified for the single file; site/ keeps
// them as written, for whoever looks at what a school's server sends, and
// a server's own compression and the worker's cache leave little to gain.
const pageScript = await minified(bundle(join(options.page, 'js', 'main.js')), { module: true });
const style = read(join(options.page, 'style.css'));
const licence = escapeHtml(read(options['font-licence']).trimEnd());
const commonParts = { 'font-licence': licence, 'list-order': await listOrderMeta() };

function writeOneFile() {
  const fontData = (file) => `data:font/woff2;base64,${readFileSync(join(options.fonts, file)).toString('base64')}`;
  const css = minifiedStyle(style.replace('/*molvana:font-faces*/', fontFaces(fontData)), options.esbuild).trimEnd();
  // zopfli's deflate: what zlib's level 9 makes, 5 % smaller, in a second.
  const wasm = execFileSync(options.zopfli, ['--deflate', '-c', join(options.core, 'molvana-core.wasm')],
    { maxBuffer: 64 << 20 }).toString('base64');
  const page = fill(template, {
    ...commonParts,
    csp: cspMeta([
      "default-src 'none'",
      `script-src ${sha256(coreScript)} ${sha256(pageScript)} 'wasm-unsafe-eval'`,
      `style-src ${sha256(css)}`,
      'font-src data:',
      'img-src data: blob:',
      "base-uri 'none'",
      "form-action 'none'",
    ]),
    style: `<style>${css}</style>`,
    // A data block, never run: the module script reads it.
    scripts: `${inlineScript(coreScript)}\n<script type="application/octet-stream" id="molvana-core-wasm">${wasm}</script>\n`
      + inlineScript(pageScript, 'module'),
  });
  writeFileSync(options['one-file'], page);
}

function writeSite() {
  const site = options.site;
  rmSync(site, { recursive: true, force: true });
  mkdirSync(join(site, 'js'), { recursive: true });
  mkdirSync(join(site, 'fonts'), { recursive: true });

  const files = ['index.html', 'style.css', 'molvana-core.js', 'molvana-core.wasm'];
  for (const file of readdirSync(join(options.page, 'js')).filter((name) => name.endsWith('.js'))) {
    copyFileSync(join(options.page, 'js', file), join(site, 'js', file));
    files.push(`js/${file}`);
  }
  for (const { file } of FONT_FACES) {
    copyFileSync(join(options.fonts, file), join(site, 'fonts', file));
    files.push(`fonts/${file}`);
  }
  copyFileSync(options['font-licence'], join(site, 'fonts', 'DejaVu-Lizenz.txt'));
  writeFileSync(join(site, 'molvana-core.js'), coreScript);
  copyFileSync(join(options.core, 'molvana-core.wasm'), join(site, 'molvana-core.wasm'));
  writeFileSync(join(site, 'style.css'), style.replace('/*molvana:font-faces*/',
    fontFaces((file) => `"fonts/${file}"`)));

  const page = fill(template, {
    ...commonParts,
    csp: `${cspMeta([
      "default-src 'none'",
      "script-src 'self' 'wasm-unsafe-eval'",
      "style-src 'self'",
      "font-src 'self'",
      "img-src 'self' data: blob:",
      "connect-src 'self'",
      "worker-src 'self'",
      "base-uri 'none'",
      "form-action 'none'",
    ])}\n<meta name="molvana-offline" content="sw.js">`,
    style: '<link rel="stylesheet" href="style.css">',
    scripts: '<script src="molvana-core.js"></script>\n<script type="module" src="js/main.js"></script>',
  });
  writeFileSync(join(site, 'index.html'), page);

  // The worker names the build by the files' contents, so that a new build
  // brings a new worker and its cache replaces the old one.
  const contents = createHash('sha256');
  for (const file of files) contents.update(readFileSync(join(site, file)));
  const worker = read(join(options.page, 'sw.js'))
    .replace('/*molvana:build*/', contents.digest('hex').slice(0, 16))
    .replace('/*molvana:files*/', JSON.stringify(['./', ...files]));
  writeFileSync(join(site, 'sw.js'), worker);
}

writeOneFile();
writeSite();
console.log(`${basename(options['one-file'])} and ${basename(options.site)}/ written`);
