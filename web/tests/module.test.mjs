// The browser edition's WebAssembly module against the native build: the
// same drawing, the same search, the texts the window uses, and the parts of
// the page's script that need no browser.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { deflateRawSync } from 'node:zlib';

import { Catalogue, compoundsOf, germanListOrder } from '../page/js/catalogue.js';
import { base64Bytes, inflateRaw, inflateRawHere } from '../page/js/inflate.js';
import { linkOfPair, pairFromLink } from '../page/js/pair_link.js';
import { bundle } from '../tools/bundle.mjs';
import { fillWords, loadPageWords, WORD_PLACEHOLDER } from '../tools/page_words.mjs';
import { coreReference, coreWasm, draw, loadCore, molvanaDraw, oneFile, pageWordsFolder } from './support.mjs';
import { ownWords } from './template_words.mjs';

const core = await loadCore();
const compounds = compoundsOf(core);
// The catalogue's text holds a formula line and a name line for each row.
const rows = readFileSync(new URL('../../core/catalogue/compounds.txt', import.meta.url), 'utf8')
  .trimEnd().split('\n').length / 2;

test('the catalogue comes in stored order with names and captions', () => {
  assert.equal(compounds.length, rows);
  assert.deepEqual(compounds[0], { name: '4-Hydroxymethyl-phenol', caption: '(OH)-(C6H6)-CH2-(OH)' });
  const butinsaeure = compounds.find((compound) => compound.name === '2-Butinsäure');
  assert.equal(butinsaeure.caption, 'CH3-C#C-COOH');
});

test('every row draws its pane byte for byte as molvana-draw --all, in one run of it', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'molvana-all-'));
  try {
    execFileSync(molvanaDraw(), ['--all', folder, '--format', 'svg'], { env: { ...process.env, LC_ALL: 'C' } });
    // The files are named by three-digit row number first.
    const files = readdirSync(folder).sort();
    assert.equal(files.length, compounds.length);
    const differing = files.filter((file, row) => core.paneSvgOfRow(row) !== readFileSync(join(folder, file), 'utf8'));
    assert.deepEqual(differing, []);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the drawing area puts two rows\' panes together as molvana-draw --pair-formula does', async () => {
  const last = compounds.length - 1;
  // The first rows, the last above the first, and a triple bond in each pane.
  const butinsaeure = compounds.findIndex((compound) => compound.name === '2-Butinsäure');
  for (const [upper, lower] of [[0, 1], [last, 0], [butinsaeure, butinsaeure]]) {
    const native = (await draw('--pair-formula', compounds[upper].caption, compounds[lower].caption)).toString('utf8');
    assert.equal(core.drawingAreaSvg(upper, lower), native, `${upper}/${lower}`);
  }
});

test('with the Steckbrief the drawing area is byte for byte molvana-draw --pair --with-facts', async () => {
  // A pair of the same compound, of isomers, of homologues, of different
  // formulas and one with a fault.
  for (const [upper, lower] of [['Tyrosin', 'Tyrosin'], ['1-Butanol', '2-Butanol'], ['Ethanol', 'Methanol'],
    ['Ethanol', '2-Butinsäure'], ['2-Butinsäure', '3-Methyl-3-hepten']]) {
    const row = (name) => compounds.findIndex((compound) => compound.name === name);
    const native = (await draw('--pair', upper, lower, '--with-facts')).toString('utf8');
    assert.equal(core.drawingAreaSvgWithFacts(row(upper), row(lower)), native, `${upper} / ${lower}`);
  }
});

test('a typed formula draws the pane molvana-draw --formula draws', async () => {
  for (const formula of ['CH3-C#C-COOH', 'CH2=CH-CH2-(Br)', '(C6H6)-CH2-(Br)', 'CH3-CðC-CH3']) {
    assert.equal(core.paneSvg(formula), (await draw('--formula', formula)).toString('utf8'), formula);
  }
});

test('what cannot be drawn gives null, not a broken picture', () => {
  assert.equal(core.paneSvg(''), null);
  assert.equal(core.paneSvg('CH3-Ω'), null);
  for (const [upper, lower] of [[-1, 0], [0, rows], [rows, rows]]) {
    assert.equal(core.drawingAreaSvg(upper, lower), null);
    assert.equal(core.drawingAreaSvgWithFacts(upper, lower), null);
    assert.equal(core.presentationSvg(upper, lower, true, 1024, 768, false), null);
    assert.equal(core.drawingAreaSvgCaptioned(upper, lower, false, true), null);
  }
  assert.equal(core.paneSvgOfRow(rows), null);
  assert.equal(core.description(0, -1), null);
  assert.equal(core.pairFileName(rows + 13, 0, 'png'), null);
  assert.equal(core.paneDescription('oben', -1), null);
});

test('the search finds and ranks what the native core does, in stored and in list order', () => {
  const queries = ['aminophenol', 'essigsaure', 'Essigsäure', '2-butanol', '14dibrom', 'COOH', 'C6H6', '#', 'C#C',
    'NH2', 'ß', 'ss', 'ÖL', 'äthan', 'Terephtalsäure', ' ', '-,', '', 'x€', 'Ω', 'zzz', 'CH3-CH2', 'ch3'];
  const stored = compounds.map((_, row) => row);
  const listed = germanListOrder(compounds.map((compound) => compound.name));
  for (const order of [stored, listed]) {
    const input = `${order.join(' ')}\n${queries.join('\n')}\n`;
    const native = execFileSync(coreReference(), ['search'], { input, encoding: 'utf8' }).split('\n');
    queries.forEach((query, index) => {
      const rows = core.search(query, order);
      const answer = rows === null ? 'empty' : rows.join(' ');
      const expected = native[index] === 'unreadable' ? '' : native[index];
      assert.equal(answer, expected, `query "${query}"`);
    });
  }
  const name = (row) => compounds[row].name;
  assert.equal(name(core.search('essigsaure', listed)[0]), 'Essigsäure');
  assert.equal(name(core.search('2-butanol', listed)[0]), '2-Butanol');
  // Any name the core reads finds its molecule's rows first.
  assert.equal(name(core.search('2-Methylpropan', listed)[0]), 'Isobutan');
  assert.deepEqual(core.search('Butan-2-ol', listed).slice(0, 2).map(name).sort(), ['2-Butanol', 'Butan-2-ol']);
  assert.deepEqual(core.search('COOH', [0, rows]), []);
});

test('every row\'s facts and its relation to the next row are the native core\'s', () => {
  const native = execFileSync(coreReference(), ['facts'], { encoding: 'utf8' }).trimEnd().split('\n');
  assert.equal(native.length, compounds.length);
  const differing = native.filter((line, row) =>
    line !== `${core.facts(row).join(' | ')}\t${core.relation(row, (row + 1) % compounds.length)}`);
  assert.deepEqual(differing, []);
  const row = (wanted) => compounds.findIndex((compound) => compound.name === wanted);
  assert.deepEqual(core.facts(row('Ethanol')), ['C₂H₆O; IUPAC-Name: Ethanol', '46,07 g/mol', 'Alkohol']);
  assert.equal(core.relation(row('Ethanol'), row('Ethanol')), 'dieselbe Verbindung');
  assert.equal(core.facts(rows), null);
  assert.equal(core.relation(0, -1), null);
});

test('the pair texts are worded as the window words them', () => {
  const row = (name) => compounds.findIndex((compound) => compound.name === name);
  const [ethanol, propan, essig, butin] = ['Ethanol', 'Propan', 'Essigsäure', '2-Butinsäure'].map(row);
  assert.equal(core.pairHeading(ethanol, propan), 'Ethanol (oben), Propan (unten)');
  assert.equal(core.pairFileName(ethanol, propan, 'png'), 'Ethanol_und_Propan.png');
  assert.equal(core.pairFileName(essig, butin, 'svg'), 'Essigsäure_und_2-Butinsäure.svg');
  assert.equal(core.pairText(ethanol, butin, false), 'Ethanol: CH3-CH2-(OH)\n2-Butinsäure: CH3-C#C-COOH\n');
  // With the captions condensed, the text writes the formulas as they do.
  assert.equal(core.pairText(row('Benzoesäure'), butin, true), 'Benzoesäure: C₆H₅–COOH\n2-Butinsäure: CH₃–C≡C–COOH\n');
  assert.match(core.description(ethanol, propan), new RegExp('^oben: Ethanol, C H 3, C H 2, O H, Summenformel '
    + 'C 2 H 6 O, .*; unten: Propan, C H 3, C H 2, C H 3, .*; Vergleich: verschiedene Summenformeln$'));
  assert.match(core.description(butin, ethanol), /^oben: 2-Butinsäure, C H 3, C, Dreifachbindung, C, /);
  assert.match(core.paneDescription('unten', ethanol), /^unten: Ethanol, C H 3, C H 2, O H, Summenformel C 2 H 6 O/);
  assert.equal(core.pairTextWithFacts(ethanol, propan, false).split('\n')[0],
    'Ethanol: CH3-CH2-(OH) – C₂H₆O, 46,07 g/mol, Alkohol');
  assert.equal(core.pairHeadingWithFacts(ethanol, propan).split('; ')[0],
    'Ethanol (oben): C₂H₆O, 46,07 g/mol, Alkohol');
});

// Every message the page can ask for, by the binding's list of names and
// by each name the page's scripts give say(), has its German text in the
// page's build, which carries only the tables of the parts the page shows.
test('every message the page can ask for has its German text', () => {
  const source = (path) => readFileSync(new URL(path, import.meta.url), 'utf8');
  const bound = [...source('../binding/bindings.cpp').matchAll(/\.value\("(k\w+)"/g)].map((match) => match[1]);
  const scripts = readdirSync(new URL('../page/js/', import.meta.url)).filter((file) => file.endsWith('.js'));
  const asked = scripts.flatMap((file) => [...source(`../page/js/${file}`).matchAll(/'(k[A-Z]\w+)'/g)]
    .map((match) => match[1]));
  assert.ok(bound.length > 20 && asked.includes('kSearchHint'));
  const args = ['1', '2', '3', '4', '5', '6', '7', '8', '9'];
  const unsaid = [...new Set([...bound, ...asked])]
    .filter((name) => core.MessageId[name] === undefined || core.message(core.MessageId[name], args) === '');
  assert.deepEqual(unsaid, []);
  assert.equal(core.message(core.MessageId.kMatches, ['3']), '3 Treffer');
});

// The page's fixed labels, which its build writes into the HTML from the
// build's words module: each placeholder of the template has its German
// text there, labels the window shows alike among them.
test('every label the page template names has its German text', async () => {
  const words = await loadPageWords(pageWordsFolder);
  const template = readFileSync(new URL('../page/index.html', import.meta.url), 'utf8');
  const named = [...new Set([...template.matchAll(WORD_PLACEHOLDER)].map((match) => match[1]))];
  assert.ok(named.includes('kPageFind') && named.includes('kSearchPlaceholder'));
  const unsaid = named.filter((name) => words.MessageId[name] === undefined
    || words.germanText(words.MessageId[name], ['1.0']) === '');
  assert.deepEqual(unsaid, []);
  assert.equal(words.germanText(words.MessageId.kSearchTitle, []), 'Suche');
  assert.equal(words.germanText(words.MessageId.kPageAboutSoftware, ['9.1']).split(',')[0], 'Molvana 9.1');
});

test('the page template shows no words of its own, only the messages it names', () => {
  const template = readFileSync(new URL('../page/index.html', import.meta.url), 'utf8');
  assert.deepEqual(ownWords(template), []);
  // The check sees words in text, in the attributes a reader sees or hears,
  // and beside a placeholder, but not in markup no reader meets.
  const fixture = `<title>Molvana</title><!-- Kommentar --><button title="Drucken" data-x="egal">{{kPageFind}}</button>
    <p>{{kPageAbout}} und mehr</p><input aria-label="{{kPageOwnPane}}" placeholder='z. B. Ethanol'>
    <img alt="Bild" src="a.png"><label>{{kPageAboutSoftware version}}</label><p>C₆H₅ 2</p>`;
  assert.deepEqual(ownWords(fixture), ['Drucken', '{{kPageAbout}} und mehr', 'z. B. Ethanol', 'Bild', 'C₆H₅ 2']);
});

test('the page\'s build writes each label escaped as HTML and stops at a name that is no message', async () => {
  const words = await loadPageWords(pageWordsFolder);
  assert.equal(fillWords('<p title="{{kPageFindTip}}">{{kPageAboutSoftware version}}</p>', words,
    { version: '<1 & "2">' }).split('.')[0],
  '<p title="Suchen nach Name oder Formel (Strg+F)">Molvana &lt;1 &amp; &quot;2&quot;&gt;, freie Software unter der GNU '
    + 'General Public License, Version 3 oder später');
  for (const [template, fault] of [
    ['{{kNoSuchLabel}}', /names no message/],
    ['{{kPageAboutSoftware release}}', /names no value/],
    ['{{kPageFind}', /is no placeholder/],
    ['{{ kPageFind }}', /is no placeholder/],
  ]) assert.throws(() => fillWords(template, words, { version: '1' }), fault, template);
});

test('the lists sort as a German reader does, as the window does', () => {
  const names = ['Zimt', 'Äpfel', 'butan', 'Benzol', '2-Butanol', 'Bar', 'Bär', 'Ethan'];
  assert.deepEqual(germanListOrder(names).map((row) => names[row]),
    ['2-Butanol', 'Äpfel', 'Bar', 'Bär', 'Benzol', 'butan', 'Ethan', 'Zimt']);
  const listed = germanListOrder(compounds.map((compound) => compound.name)).map((row) => compounds[row].name);
  assert.deepEqual(listed.slice(0, 2), ['(E)-But-2-en', '(E)-Butendisäure']);
});

test('every row\'s facts say what molvana-draw --list --format json says of it', async () => {
  const table = JSON.parse((await draw('--list', '--format', 'json')).toString('utf8'));
  assert.equal(table.length, compounds.length);
  const subscript = (formula) => formula.replace(/\d/g, (digit) => String.fromCharCode(0x2080 + Number(digit)));
  table.forEach((entry, row) => {
    const lines = core.facts(row);
    if (entry.fault) {
      assert.equal(lines[0], 'Summenformel nicht bestimmbar', entry.name);
    } else {
      const mass = `${entry.molar_mass.toFixed(2).replace('.', ',')} g/mol`;
      const classes = entry.classes.join(', ') || 'keine Stoffklasse';
      const formula = subscript(entry.molecular_formula) + (entry.iupac_name ? `; IUPAC-Name: ${entry.iupac_name}` : '');
      assert.deepEqual(lines, [formula, mass, classes], entry.name);
    }
  });
});

test('the page lists in German order, whatever order the build handed it, and finds in that order', () => {
  const sorted = germanListOrder(compounds.map((compound) => compound.name));
  const broken = [sorted.slice(1), [...sorted.slice(1), sorted[1]], sorted.map(String), null];
  for (const order of broken) assert.deepEqual(new Catalogue(core, order).order, sorted);
  const catalogue = new Catalogue(core, sorted);
  // Formula matches rank equally, so they come in list order.
  const found = catalogue.search('COOH').map((row) => catalogue.positionOfRow[row]);
  assert.deepEqual(found, [...found].sort((a, b) => a - b));
  assert.equal(catalogue.search('  '), null);
});

test('a link names the pair and reads back the same names', () => {
  for (const [upper, lower] of [['Ethanol', 'Propan'], ['1,4-Dibrombenzol', "2,2'-Bipyridin"],
    ['Essigsäure', 'Amino+säure & Co']]) {
    assert.deepEqual(pairFromLink(linkOfPair(upper, lower)), { upper, lower });
  }
  assert.deepEqual(pairFromLink('#oben=Ethanol&unten=Propan'), { upper: 'Ethanol', lower: 'Propan' });
  assert.deepEqual(pairFromLink('#unten=Essigs%C3%A4ure'), { upper: null, lower: 'Essigsäure' });
  assert.deepEqual(pairFromLink('#oben=100%&x=1'), { upper: '100%', lower: null });
  assert.deepEqual(pairFromLink(''), { upper: null, lower: null });
});

// The module is built without exceptions: what the quiz refuses must come
// back as its reason in German, the module still working after it.
test('a link or set the quiz refuses gives its German reason, and a class is read in either language', () => {
  const refused = [
    [core.startRound('oben=Ethanol'), '"oben=Ethanol" ist kein Link auf einen Fragensatz (#ueben=ARTEN/THEMA&seed=N)'],
    [core.startRound('ueben=name,quiz&seed=1'),
      'unbekannte Fragenart "quiz"; bitte name, name4, structure, class, relation oder formula angeben'],
    [core.startRound('ueben=name&seed=x'),
      'der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht "x"'],
    [core.startRound('ueben=class/klasse:Gem%C3%BCse&seed=1'), 'keine Stoffklasse heißt "Gemüse"'],
    [core.setLink(['class'], 'formel:C99H2', 5, '1'), 'der Katalog hat keine Verbindung zum Thema "formel:C99H2"'],
    [core.setLink(['class'], '', 5, '-1'),
      'der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht "-1"'],
  ];
  for (const [answer, reason] of refused) assert.deepEqual(answer, { error: reason });

  const german = core.startRound('ueben=class/klasse:Alkohol&seed=3');
  const english = core.startRound('ueben=class/klasse:alcohol&seed=3');
  assert.equal(german.questions.length, 10);
  assert.deepEqual(english.questions, german.questions);
  assert.equal(core.checkChoice(0, german.questions[0].answer), true);
});

test('the bundle puts each module after those it imports and refuses what it cannot join', () => {
  const folder = mkdtempSync(join(tmpdir(), 'molvana-bundle-'));
  try {
    writeFileSync(join(folder, 'main.js'), "import { twice } from './twice.js';\nconsole.log(twice(2));\n");
    writeFileSync(join(folder, 'twice.js'), 'export function twice(x) {\n  return 2 * x;\n}\n');
    const joined = bundle(join(folder, 'main.js'));
    assert.ok(joined.indexOf('function twice') < joined.indexOf('console.log'));
    assert.doesNotMatch(joined, /^(import|export)/m);

    writeFileSync(join(folder, 'main.js'), "import * as all from './twice.js';\n");
    assert.throws(() => bundle(join(folder, 'main.js')), /main\.js:1: an import the bundle cannot join/);
    writeFileSync(join(folder, 'main.js'), "import { twice } from './twice.js';\nfunction twice() {}\n");
    assert.throws(() => bundle(join(folder, 'main.js')), /"twice" is declared in twice\.js too/);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

// The WebAssembly as molvana.html carries it: deflated (by zopfli), in base64.
function carriedWasm() {
  return /<script type="application\/octet-stream" id="molvana-core-wasm">([^<]*)<\/script>/
    .exec(readFileSync(oneFile, 'utf8'))[1];
}

test('molvana.html carries the WebAssembly of the folder, and the page inflates it', async () => {
  assert.deepEqual(await inflateRaw(base64Bytes(carriedWasm())), new Uint8Array(readFileSync(coreWasm)));
});

test('the page\'s own inflater, for browsers without one, reads what zlib and zopfli write and refuses what they did not', () => {
  assert.deepEqual(inflateRawHere(base64Bytes(carriedWasm())), new Uint8Array(readFileSync(coreWasm)));
  const text = Buffer.from('CH3-CH2-(OH) '.repeat(5000) + 'Essigsäure');
  const inputs = [readFileSync(coreWasm), randomBytes(70_000), text, Buffer.alloc(0), Buffer.from('x')];
  for (const input of inputs) {
    for (const level of [0, 1, 9]) {
      const packed = deflateRawSync(input, { level });
      assert.deepEqual(inflateRawHere(packed), new Uint8Array(input), `${input.length} bytes at level ${level}`);
    }
  }
  const packed = deflateRawSync(text, { level: 9 });
  assert.throws(() => inflateRawHere(packed.subarray(0, packed.length >> 1)), /inflate: the data ends early/);
  assert.throws(() => inflateRawHere(Uint8Array.of(0x07)), /inflate: a block of unknown type/);
});
