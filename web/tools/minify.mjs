// The single file's scripts and styles made small. Scripts with Debian's
// terser (found through NODE_PATH=/usr/share/nodejs, which the build sets):
// local names shortened, dead code and comments dropped; property names
// stay as they are, and nothing is compiled at run time, so the page's
// Content-Security-Policy (no eval) holds for what comes out. Styles with
// esbuild: comments and spaces dropped, colours and numbers written short.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');

const OPTIONS = {
  ecma: 2020,
  compress: { ecma: 2020, passes: 2 },
  format: { comments: false },
};

// `module` for a module script, whose top-level names are its own to
// shorten; a classic script keeps them, since other scripts see them.
export async function minified(code, { module = false } = {}) {
  try {
    return (await minify(code, { ...OPTIONS, module, toplevel: module })).code;
  } catch (error) {
    throw new Error(`minify: ${error.message} at line ${error.line}, column ${error.col}`, { cause: error });
  }
}

export function minifiedStyle(css, esbuild) {
  return execFileSync(esbuild, ['--minify', '--loader=css', '--log-level=error'], {
    input: css, encoding: 'utf8', maxBuffer: 64 << 20,
  });
}
