// Üben in Debian's Chromium: a round's link gives the same questions on
// every load, answers are checked by the core (any correct name counts),
// the score and result code at the end, progress kept over a reload, the
// teacher's set chooser, the class mode, and nothing leaves the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { fileUrl } from './browser.mjs';
import { press, useBrowser, waitFor } from './page_helpers.mjs';
import { loadCore, oneFile } from './support.mjs';

const shared = useBrowser();
const core = await loadCore();
const names = core.compoundLines().names.split('\n');

const ALL_KINDS = 'name,name4,structure,class,relation,formula';

// The core's round for a fragment, as the page gets it.
function roundOf(fragment) {
  const round = core.startRound(fragment);
  assert.equal(round.error, undefined, round.error);
  return round;
}

// A page of its own browser context (its own localStorage) on the link,
// with every request it makes recorded and let through.
async function openRound(fragment, { context = null, viewport = { width: 1366, height: 768 } } = {}) {
  const ownContext = context ?? await shared.browser.createBrowserContext();
  const page = await ownContext.newPage();
  const requests = [];
  const problems = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    requests.push(request.url());
    request.continue();
  });
  page.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
  page.on('console', (message) => {
    if (['error', 'warn'].includes(message.type())) problems.push(`console: ${message.text()}`);
  });
  await page.setViewport(viewport);
  await page.goto(fileUrl(oneFile, fragment ? `#${fragment}` : ''));
  await page.waitForSelector('html[data-ready]');
  return { page, requests, problems, context: ownContext };
}

// What the practice view shows now.
function shownQuestion(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const visible = (id) => !document.getElementById(id).closest('[hidden]');
    return {
      prompt: text('practice-prompt'),
      captions: [...document.querySelectorAll('#practice-picture svg text, #practice-choices svg text')]
        .map((label) => label.textContent),
      progress: text('practice-progress'),
      verdict: visible('practice-feedback') ? text('practice-verdict') : null,
      rightAnswer: text('practice-right-answer'),
      why: text('practice-why'),
      choices: document.querySelectorAll('#practice-choices .practice-choice').length,
      typed: visible('practice-answer'),
      ended: visible('practice-end'),
    };
  });
}

// Answers the question shown: `answer` typed for a typed kind, or the
// choice of that index; returns the verdict the page gives.
async function answer(page, question, given) {
  if (question.choices.length === 0) await page.type('#practice-answer', String(given));
  else await page.click(`#practice-choices .practice-choice[data-index="${given}"]`);
  await page.click('#practice-check');
  const { verdict } = await shownQuestion(page);
  await page.click('#practice-next');
  return verdict;
}

// The right answer as a pupil would give it: the name of the compound
// shown, the formula as the core writes it, or the right choice.
const rightAnswer = (question) => {
  if (question.kind === 'name') return names[question.rows[0]];
  if (question.kind === 'formula') return question.answerText;
  return question.answer;
};

const onlyOwnRequests = (requests) => requests.filter((url) => !/^(file|data):/.test(url));

test('two loads of one link give the same questions in the same order, as the core makes them', async () => {
  const fragment = `ueben=${ALL_KINDS}/klasse:Alkohol/8&seed=4711`;
  const expected = roundOf(fragment).questions;
  const loads = [];
  for (let load = 0; load < 2; load += 1) {
    const { page, requests, problems, context } = await openRound(fragment);
    const seen = [];
    for (const question of expected) {
      seen.push(await shownQuestion(page));
      await answer(page, question, question.choices.length === 0 ? 'Wasser' : 0);
    }
    assert.equal((await shownQuestion(page)).ended, true);
    assert.deepEqual(onlyOwnRequests(requests), []);
    assert.deepEqual(problems, []);
    loads.push(seen);
    await context.close();
  }
  assert.deepEqual(loads[0].map((shown) => [shown.prompt, shown.captions]),
    loads[1].map((shown) => [shown.prompt, shown.captions]));
  assert.deepEqual(loads[0].map((shown) => shown.prompt), expected.map((question) => question.prompt));
  // Every question drew its structures: one or two panes, or four choices.
  for (const [index, shown] of loads[0].entries()) {
    const question = expected[index];
    const drawn = question.kind === 'structure' ? 4 : question.rows.length;
    assert.ok(shown.captions.length >= drawn, `${question.prompt}: ${shown.captions}`);
    assert.equal(shown.typed, question.choices.length === 0);
    assert.equal(shown.choices, question.choices.length);
  }
});

test('a round answered right scores full, with the core\'s result code; a wrong answer shows the right one', async () => {
  const fragment = `ueben=${ALL_KINDS}//12&seed=2026`;
  const round = roundOf(fragment);
  assert.ok(new Set(round.questions.map((question) => question.kind)).size >= 4);
  const { page, requests, context } = await openRound(fragment);
  for (const question of round.questions) {
    assert.equal(await answer(page, question, rightAnswer(question)), 'Richtig.', question.prompt);
  }
  const end = await page.evaluate(() => [
    document.getElementById('practice-score').textContent, document.getElementById('practice-code').textContent]);
  assert.deepEqual(end, ['12 von 12 richtig', `Ergebniscode: ${core.resultCode(12)}`]);
  assert.match(end[1], /^Ergebniscode: [0-9A-Z]{5}-12\/12$/);

  // Once more, every answer wrong: each verdict names the right answer and why.
  await page.click('#practice-again');
  for (const question of round.questions) {
    const wrong = question.choices.length === 0 ? 'Wasser' : (question.answer + 1) % question.choices.length;
    if (question.choices.length === 0) await page.type('#practice-answer', wrong);
    else await page.click(`#practice-choices .practice-choice[data-index="${wrong}"]`);
    await page.click('#practice-check');
    const shown = await shownQuestion(page);
    assert.equal(shown.verdict, `Nicht richtig. Richtig ist: ${question.answerText}`);
    assert.equal(shown.why, question.why);
    await page.click('#practice-next');
  }
  assert.equal(await page.$eval('#practice-score', (score) => score.textContent), '0 von 12 richtig');
  assert.deepEqual(onlyOwnRequests(requests), []);
  await context.close();
});

test('a typed "butan-2-ol" counts for 2-Butanol, and so does "C₄H₁₀O" for its formula', async () => {
  // A seed whose round of C4H10O's isomers asks the name of 2-Butanol.
  const butanol = names.indexOf('2-Butanol');
  let fragment = null;
  for (let seed = 1; fragment === null; seed += 1) {
    const candidate = `ueben=name,formula/formel:C4H10O&seed=${seed}`;
    const { questions } = roundOf(candidate);
    if (questions.some((q) => q.kind === 'name' && q.rows[0] === butanol)
        && questions.some((q) => q.kind === 'formula')) fragment = candidate;
  }
  const { questions } = roundOf(fragment);
  const { page, context } = await openRound(fragment);
  for (const question of questions) {
    let given = rightAnswer(question);
    if (question.kind === 'name' && question.rows[0] === butanol) given = 'butan-2-ol';
    if (question.kind === 'formula') given = 'C₄H₁₀O';
    assert.equal(await answer(page, question, given), 'Richtig.', `${given} for ${names[question.rows[0]]}`);
  }
  assert.equal(await page.$eval('#practice-score', (score) => score.textContent),
    `${questions.length} von ${questions.length} richtig`);
  await context.close();
});

test('a reload continues the round where it stood; a browser that keeps nothing starts it over and works', async () => {
  const fragment = `ueben=name4,class/klasse:Alkohol/6&seed=99`;
  const { questions } = roundOf(fragment);
  const { page, context } = await openRound(fragment);
  await answer(page, questions[0], questions[0].answer);
  await answer(page, questions[1], (questions[1].answer + 1) % 4);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  let shown = await shownQuestion(page);
  assert.equal(shown.prompt, questions[2].prompt);
  assert.equal(shown.progress, 'Frage 3 von 6 · 1 von 2 richtig');
  assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), `#${fragment}`);
  await context.close();

  const refusing = await shared.browser.createBrowserContext();
  const page2 = await refusing.newPage();
  await page2.evaluateOnNewDocument(() => {
    const refuse = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
    Object.defineProperty(window, 'localStorage', { get: refuse });
  });
  const errors = [];
  page2.on('pageerror', (error) => errors.push(error.message));
  await page2.goto(fileUrl(oneFile, `#${fragment}`));
  await page2.waitForSelector('html[data-ready]');
  assert.equal(await answer(page2, questions[0], questions[0].answer), 'Richtig.');
  await page2.reload();
  await page2.waitForSelector('html[data-ready]');
  shown = await shownQuestion(page2);
  assert.equal(shown.prompt, questions[0].prompt);
  assert.equal(shown.progress, 'Frage 1 von 6');
  assert.deepEqual(errors, []);
  await refusing.close();
});

test('F9 opens the set chooser; its link gives the chosen set; the core says what is wrong with a set', async () => {
  const { page, requests, problems, context } = await openRound(null);
  await context.overridePermissions(fileUrl(oneFile).replace(/\/[^/]*$/, ''), ['clipboard-read', 'clipboard-write']);
  await press(page, 'F9');
  await page.waitForSelector('#practice-chooser:not([hidden])');
  for (const kind of ['name', 'name4', 'structure', 'relation', 'formula']) {
    await page.click(`#practice-chooser input[value="${kind}"]`);
  }
  await page.select('#practice-topic-type', 'klasse');
  await page.type('#practice-topic', 'Alkohol');
  await page.$eval('#practice-count', (field) => { field.value = ''; });
  await page.type('#practice-count', '5');
  await page.click('#practice-make-link');
  await page.waitForSelector('#practice-link:not([hidden])');
  const address = await page.$eval('#practice-link', (field) => field.value);
  const fragment = /#(ueben=class\/klasse:Alkohol\/5&seed=\d+)$/.exec(address)?.[1];
  assert.ok(fragment, address);

  // "Starten" runs that very set here; the address names it.
  await page.click('#practice-chooser button[type="submit"]');
  const expected = roundOf(fragment).questions;
  assert.equal(expected.length, 5);
  assert.equal((await shownQuestion(page)).prompt, expected[0].prompt);
  assert.equal(await page.evaluate(() => location.hash), `#${fragment}`);

  // A topic with no compounds: the core's reason, and no round.
  await page.click('#practice-new');
  await page.select('#practice-topic-type', 'formel');
  await page.$eval('#practice-topic', (field) => { field.value = ''; });
  await page.type('#practice-topic', 'C99');
  await page.click('#practice-chooser button[type="submit"]');
  const reason = core.setLink(['class'], 'formel:C99', 5, '1').error;
  assert.ok(reason);
  assert.equal(await page.$eval('#practice-chooser-error', (error) => error.textContent), reason);

  // Escape leaves; the address names the pair again.
  await press(page, 'Escape');
  await waitFor(() => page.$eval('#practice', (view) => view.hidden), 'the view to close');
  assert.match(await page.evaluate(() => location.hash), /^#oben=/);
  assert.deepEqual(onlyOwnRequests(requests), []);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a link the core refuses opens the chooser with the reason', async () => {
  const fragment = 'ueben=name,quiz&seed=1';
  const { page, context } = await openRound(fragment);
  await page.waitForSelector('#practice-chooser:not([hidden])');
  assert.equal(await page.$eval('#practice-chooser-error', (error) => error.textContent),
    core.startRound(fragment).error);
  await context.close();
});

test('the class mode fills the screen; Space, Enter or a tap reveals the answer, then goes on', async () => {
  const fragment = `ueben=structure,name4//6&seed=8`;
  const { questions } = roundOf(fragment);
  const { page, context } = await openRound(fragment);
  await page.click('#practice-class');
  await waitFor(() => page.evaluate(() => document.fullscreenElement?.id === 'practice'), 'full screen');
  let shown = await shownQuestion(page);
  assert.equal(shown.prompt, questions[0].prompt);
  assert.equal(shown.verdict, null);
  const promptSize = await page.$eval('#practice-prompt', (prompt) => parseFloat(getComputedStyle(prompt).fontSize));
  assert.ok(promptSize >= 0.04 * 768, `${promptSize}px`);

  await press(page, 'Space');
  shown = await shownQuestion(page);
  assert.equal(shown.rightAnswer, questions[0].answerText);
  assert.equal(shown.why, questions[0].why);
  assert.equal(await page.$$eval('#practice-choices .practice-right', (right) => right.map((b) => b.dataset.index)).then(
    (indices) => indices.join()), String(questions[0].answer));
  await press(page, 'Enter');
  assert.equal((await shownQuestion(page)).prompt, questions[1].prompt);
  await page.mouse.click(600, 400);
  assert.equal((await shownQuestion(page)).rightAnswer, questions[1].answerText);
  await page.mouse.click(600, 400);
  assert.equal((await shownQuestion(page)).prompt, questions[2].prompt);

  await press(page, 'Escape');
  await waitFor(() => page.evaluate(() => !document.fullscreenElement), 'full screen to end');
  assert.equal(await page.$eval('#practice', (view) => view.classList.contains('practice-class-mode')), false);
  await context.close();
});

// The height on the screen of each structure choice's element letters: at
// one scale, the same in all four.
const letterHeights = (page) => page.$$eval('#practice-choices .practice-choice svg', (svgs) => svgs.map((svg) => {
  const letters = [...svg.querySelectorAll('text')].filter((text) => /^[A-Z][a-z]?$/.test(text.textContent));
  return Math.max(...letters.map((letter) => letter.getBoundingClientRect().height));
}));

test('the four structures to choose from are drawn at one scale, in the class mode too', async () => {
  // Isopentan among the pentanes: of one length, but not of one height.
  const { page, context } = await openRound('ueben=structure&seed=5');
  for (const mode of ['dialog', 'class']) {
    if (mode === 'class') await page.click('#practice-class');
    const heights = await letterHeights(page);
    assert.equal(heights.length, 4, mode);
    for (const height of heights) assert.ok(Math.abs(height - heights[0]) < 0.5, `${mode}: ${heights.join(', ')}`);
  }
  await context.close();
});
