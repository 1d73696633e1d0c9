// The lint of the browser edition's JavaScript (`make test`, `make quick`):
// ESLint's recommended rules, with the globals each kind of file runs among.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    // The page's modules, joined into one script by tools/bundle.mjs.
    files: ['page/js/**/*.js'],
    languageOptions: { sourceType: 'module', globals: { ...globals.browser } },
  },
  {
    // The service worker, a classic script in its own scope; tools/assemble.mjs
    // writes the list of files in place of its placeholder, read here as an
    // empty list (on the same line, so positions stay true).
    files: ['page/sw.js'],
    processor: {
      preprocess: (text) => [text.replace('/*molvana:files*/', '[]')],
      postprocess: (messages) => messages.flat(),
      supportsAutofix: false,
    },
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
  },
  {
    // What builds the page and what tests it: programs for Node.js (the
    // page tests also pass functions to the browser, hence its globals).
    files: ['tools/**/*.mjs', 'tests/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
  {
    // An unused catch binding is how `catch (error)` reads for a reader
    // coming from the C++; unused arguments document callbacks' shapes.
    rules: { 'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none' }] },
  },
];
