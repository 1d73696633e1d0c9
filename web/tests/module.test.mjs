// The browser edition's WebAssembly module against the native build: the
// same drawing, the same search, the texts the window uses, and the parts of
// the page's script that need no browser.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { Catalogue, compoundsOf, germanListOrder } from '../page/js/catalogue.js';
import { linkOfPair, pairFromLink } from '../page/js/pair_link.js';
import { bundle } from '../tools/bundle.mjs';
import { coreReference, draw, eachInTurn, loadCore } from './support.mjs';

const core = await loadCore();
const compounds = compoundsOf(core);

test('the catalogue comes in stored order with names and captions', () => {
  assert.equal(compounds.length, 387);
  assert.deepEqual(compounds[0], { name: '4-Hydroxymethyl-phenol', caption: '(OH)-(CH2)-(C6H6)-(OH)' });
  const butinsaeure = compounds.find((compound) => compound.name === '2-Butinsäure');
  assert.equal(butinsaeure.caption, 'CH3-C#C-COOH');
});

test('every row draws the drawing area byte for byte as molvana-draw --pair-formula', async () => {
  const rows = compounds.map((_, row) => row);
  const differing = [];
  // Each row once above and once below.
  await eachInTurn(rows, 2, async (upper) => {
    const lower = (upper + 1) % rows.length;
    const native = (await draw('--pair-formula', compounds[upper].caption, compounds[lower].caption)).toString('utf8');
    if (core.drawingAreaSvg(upper, lower) !== native) differing.push(`${upper}/${lower}`);
  });
  assert.deepEqual(differing, []);
});

test('a typed formula draws the pane molvana-draw --formula draws', async () => {
  for (const formula of ['CH3-C#C-COOH', 'CH2=CH-CH2-(Br)', '(C6H6)-CH2-(Br)', 'CH3-CðC-CH3']) {
    assert.equal(core.paneSvg(formula), (await draw('--formula', formula)).toString('utf8'), formula);
  }
});

test('what cannot be drawn gives null, not a broken picture', () => {
  assert.equal(core.paneSvg(''), null);
  assert.equal(core.paneSvg('CH3-Ω'), null);
  for (const [upper, lower] of [[-1, 0], [0, 387], [387, 387]]) assert.equal(core.drawingAreaSvg(upper, lower), null);
  assert.equal(core.paneSvgOfRow(387), null);
  assert.equal(core.description(0, -1), null);
  assert.equal(core.pairFileName(400, 0, 'png'), null);
  assert.equal(core.paneDescription('oben', -1), null);
});

test('the search finds what the native core finds', () => {
  const queries = ['aminophenol', 'essigsaure', 'Essigsäure', '14dibrom', 'COOH', 'C6H6', '#', 'C#C', 'NH2',
    'ß', 'ss', 'ÖL', 'äthan', ' ', '-,', '', 'x€', 'Ω', 'zzz', 'CH3-CH2', 'ch3'];
  const native = execFileSync(coreReference(), { input: `${queries.join('\n')}\n`, encoding: 'utf8' }).split('\n');
  queries.forEach((query, index) => {
    const rows = core.search(query);
    const answer = rows === null ? 'empty' : rows.join(' ');
    const expected = native[index] === 'unreadable' ? '' : native[index];
    assert.equal(answer, expected, `query "${query}"`);
  });
  assert.ok(core.search('COOH').length > 50);
});

test('the pair texts are worded as the window words them', () => {
  const row = (name) => compounds.findIndex((compound) => compound.name === name);
  const [ethanol, propan, essig, butin] = ['Ethanol', 'Propan', 'Essigsäure', '2-Butinsäure'].map(row);
  assert.equal(core.pairHeading(ethanol, propan), 'Ethanol (oben), Propan (unten)');
  assert.equal(core.pairFileName(ethanol, propan, 'png'), 'Ethanol_und_Propan.png');
  assert.equal(core.pairFileName(essig, butin, 'svg'), 'Essigsäure_und_2-Butinsäure.svg');
  assert.equal(core.pairText(ethanol, butin), 'Ethanol: CH3-CH2-(OH)\n2-Butinsäure: CH3-C#C-COOH\n');
  assert.equal(core.description(ethanol, propan),
    'oben: Ethanol, C H 3, C H 2, O H; unten: Propan, C H 3, C H 2, C H 3');
  assert.match(core.description(butin, ethanol), /^oben: 2-Butinsäure, C H 3, C, Dreifachbindung, C, /);
  assert.equal(core.paneDescription('unten', ethanol), 'unten: Ethanol, C H 3, C H 2, O H');
});

test('the lists sort as a German reader does, as the window does', () => {
  const names = ['Zimt', 'Äpfel', 'butan', 'Benzol', '2-Butanol', 'Bar', 'Bär', 'Ethan'];
  assert.deepEqual(germanListOrder(names).map((row) => names[row]),
    ['2-Butanol', 'Äpfel', 'Bar', 'Bär', 'Benzol', 'butan', 'Ethan', 'Zimt']);
  const listed = germanListOrder(compounds.map((compound) => compound.name)).map((row) => compounds[row].name);
  assert.deepEqual(listed.slice(0, 2), ['1-Amino-2-butanol', '1-Brom-2-propen']);
});

test('the page lists in German order, whatever order the build handed it, and finds in that order', () => {
  const sorted = germanListOrder(compounds.map((compound) => compound.name));
  const broken = [sorted.slice(1), [...sorted.slice(1), sorted[1]], sorted.map(String), null];
  for (const order of broken) assert.deepEqual(new Catalogue(core, order).order, sorted);
  const catalogue = new Catalogue(core, sorted);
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
