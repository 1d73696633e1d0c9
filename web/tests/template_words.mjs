// The words a page template shows of its own: what a reader sees or hears
// (text, and the attributes aria-label, title, placeholder and alt) that is
// neither a placeholder of a core/words message ({{kName}}) nor one of the
// few words no language changes. The page's template should show none.
const SHOWN_ATTRIBUTES = new Set(['aria-label', 'title', 'placeholder', 'alt']);
const UNCHANGING = ['Molvana'];

function ownWordsOf(text) {
  let rest = text.replace(/\{\{k\w+(?: [\w-]+)*\}\}/g, ' ');
  for (const word of UNCHANGING) rest = rest.replace(new RegExp(`\\b${word}\\b`, 'g'), ' ');
  return /\p{L}/u.test(rest) ? [text.trim()] : [];
}

export function ownWords(html) {
  const markup = html.replace(/<!--[\s\S]*?-->/g, '')
    .replace(/(<(script|style)\b[^>]*>)[\s\S]*?(<\/\2>)/gi, '$1$3');
  return markup.split(/(<[^>]*>)/).flatMap((piece, index) => {
    if (index % 2 === 0) return ownWordsOf(piece);
    return [...piece.matchAll(/([\w-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)]
      .filter(([, name]) => SHOWN_ATTRIBUTES.has(name.toLowerCase()))
      .flatMap(([, , doubleQuoted, singleQuoted]) => ownWordsOf(doubleQuoted ?? singleQuoted));
  });
}
