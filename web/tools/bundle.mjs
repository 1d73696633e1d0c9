// The page's JavaScript modules as one module script, for the single file
// (a page opened from file:// may not load a second script). The modules
// keep to a plain form this can join without a parser: each import is
// `import { a, b } from './name.js';` on one line, each export a top-level
// declaration starting with `export `, and no two modules declare the same
// top-level name. Anything else stops the build with the file and line.
// tools/minify.mjs makes the joined script small.
import { readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';

const IMPORT = /^import \{ ([\w, ]+) \} from '\.\/([\w-]+\.js)';$/;
const EXPORT = /^export (?=(?:async )?function |class |const |let )/;
const DECLARATION = /^(?:async )?(?:function\*? |class |const |let )(\w+)/;

function fail(file, line, what) {
  throw new Error(`${file}:${line}: ${what}`);
}

function readModule(path) {
  const imports = [];
  const body = [];
  const declared = [];
  readFileSync(path, 'utf8').split('\n').forEach((text, index) => {
    const where = [basename(path), index + 1];
    if (text.startsWith('import')) {
      const match = IMPORT.exec(text);
      if (!match) fail(...where, 'an import the bundle cannot join');
      imports.push(match[2]);
      return;
    }
    if (text.startsWith('export') && !EXPORT.test(text)) fail(...where, 'an export the bundle cannot join');
    const line = text.replace(EXPORT, '');
    const name = DECLARATION.exec(line)?.[1];
    if (name) declared.push([name, where]);
    body.push(line);
  });
  return { imports, body: body.join('\n'), declared };
}

// The modules reachable from `entry`, each after those it imports.
export function bundle(entry) {
  const folder = dirname(entry);
  const done = new Map();
  const owner = new Map();
  const visiting = new Set();
  const visit = (file) => {
    if (done.has(file)) return;
    if (visiting.has(file)) throw new Error(`${file}: the modules import each other in a circle`);
    visiting.add(file);
    const module = readModule(join(folder, file));
    for (const imported of module.imports) visit(imported);
    for (const [name, where] of module.declared) {
      if (owner.has(name)) fail(...where, `"${name}" is declared in ${owner.get(name)} too`);
      owner.set(name, file);
    }
    done.set(file, module.body);
    visiting.delete(file);
  };
  visit(basename(entry));
  return [...done].map(([file, body]) => `// ${file}\n${body.trim()}\n`).join('\n');
}
