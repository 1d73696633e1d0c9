// What the browser edition's tests share: where the builds are, the core
// module as the page loads it, and molvana-draw of the native build.
import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { promisify } from 'node:util';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (the tests run through ctest or web/tests/run-node-tests)`);
  return value;
}

export const webBuild = required('MOLVANA_WEB_BUILD');
export const oneFile = join(webBuild, 'molvana.html');
export const siteFolder = join(webBuild, 'site');
export const molvanaDraw = () => required('MOLVANA_DRAW');
export const coreReference = () => required('MOLVANA_CORE_REFERENCE');
export const windowListOrder = () => required('MOLVANA_WINDOW_LIST_ORDER');

// The core as the folder build ships it (molvana.html carries the same
// WebAssembly, deflated).
export const coreWasm = join(siteFolder, 'molvana-core.wasm');
export async function loadCore() {
  const create = createRequire(import.meta.url)(join(siteFolder, 'molvana-core.js'));
  return create({ wasmBinary: readFileSync(coreWasm) });
}

// The module the page's build takes its fixed labels from
// (tools/page_words.mjs), beside the page's core in the build tree.
export const pageWordsFolder = join(webBuild, 'web', 'page-words');

// What the core says of a pair named as the lists name them: the page
// must show the same.
export async function coreSays() {
  const core = await loadCore();
  const names = core.compoundLines().names.split('\n');
  const row = (name) => names.indexOf(name);
  return {
    description: (upper, lower) => core.description(row(upper), row(lower)),
    paneDescription: (pane, name) => core.paneDescription(pane, row(name)),
    facts: (name) => core.facts(row(name)),
    relation: (upper, lower) => core.relation(row(upper), row(lower)),
    headingWithFacts: (upper, lower) => core.pairHeadingWithFacts(row(upper), row(lower)),
  };
}

const run = promisify(execFile);

// molvana-draw's standard output for the arguments, as bytes.
export async function draw(...args) {
  const { stdout } = await run(molvanaDraw(), [...args, '-o', '-'], {
    encoding: 'buffer', maxBuffer: 64 << 20, env: { ...process.env, LC_ALL: 'C' },
  });
  return stdout;
}

// Runs `work` on every item, `parallel` at a time, in order of the items.
export async function eachInTurn(items, parallel, work) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const item = items[next];
      next += 1;
      await work(item);
    }
  };
  await Promise.all(Array.from({ length: parallel }, worker));
}
