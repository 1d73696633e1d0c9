// The page's fixed labels, written into its HTML when it is built: the page
// template names each by its message id in core/words, {{kPageFind}}, and
// a message that takes an argument names a value of the build after it,
// {{kPageAboutSoftware version}}. The texts come from the build's words
// module (web/binding/page_words.cpp), in German, so that the labels paint
// with the page's first drawing and the page's module carries no table of
// them.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

export const WORD_PLACEHOLDER = /\{\{(k\w+)((?: [\w-]+)*)\}\}/g;

export async function loadPageWords(folder) {
  const create = createRequire(import.meta.url)(join(folder, 'molvana-page-words.js'));
  return create({ wasmBinary: readFileSync(join(folder, 'molvana-page-words.wasm')) });
}

// Text as HTML holds it, in an element or in a quoted attribute alike.
const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  .replace(/"/g, '&quot;');

// The template with every {{…}} replaced by its German text; `values` are
// the build's values a placeholder may name. A name that is no message, an
// empty text or a brace left over stops the build.
export function fillWords(template, words, values = {}) {
  const filled = template.replace(WORD_PLACEHOLDER, (placeholder, name, argNames) => {
    const id = words.MessageId[name];
    if (id === undefined) throw new Error(`page words: ${placeholder} names no message the build's words know`);
    const args = argNames.split(' ').filter(Boolean).map((argName) => {
      if (!(argName in values)) throw new Error(`page words: ${placeholder} names no value of the build`);
      return String(values[argName]);
    });
    const text = words.germanText(id, args);
    if (!text) throw new Error(`page words: ${placeholder} has no German text`);
    return escapeHtml(text);
  });
  const left = filled.match(/\{\{[^}]*\}?\}?/);
  if (left) throw new Error(`page words: "${left[0]}" is no placeholder of a message`);
  return filled;
}
