// One question of a round on the page: its structures drawn by the core as
// the panes draw them (two as the drawing area shows a pair), the prompt,
// and either a text field or four choices (four structures drawn small for
// "which structure is ..."); after the check the verdict, the right answer
// and the sentence why.

import { svgElement } from './drawing.js';
import { say } from './words.js';

// The picture of the compounds a question shows, or null when it shows
// none (the structures are then its choices).
function questionPicture(catalogue, rows) {
  if (rows.length === 2) return svgElement(catalogue.drawingSvg(rows[0], rows[1]));
  if (rows.length === 1) return svgElement(catalogue.paneSvg(rows[0]));
  return null;
}

// The picture cut to what is drawn on it (structure and caption) with a
// margin, so that a structure fills its room rather than a pane's blank
// lower part; the browser measures, the drawing stays the core's.
const FIT_MARGIN = 12;
function drawnBox(svg) {
  let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const part of svg.children) {
    if (part.tagName === 'rect') continue;  // the white background
    const box = part.getBBox();
    [left, top] = [Math.min(left, box.x), Math.min(top, box.y)];
    [right, bottom] = [Math.max(right, box.x + box.width), Math.max(bottom, box.y + box.height)];
  }
  if (!(right > left && bottom > top)) return null;
  return { x: left - FIT_MARGIN, y: top - FIT_MARGIN, width: right - left + 2 * FIT_MARGIN, height: bottom - top + 2 * FIT_MARGIN };
}

function setViewBox(svg, box) {
  svg.setAttribute('viewBox', [box.x, box.y, box.width, box.height].join(' '));
  svg.removeAttribute('width');
  svg.removeAttribute('height');
}

function fitToDrawing(svg) {
  const box = drawnBox(svg);
  if (box) setViewBox(svg, box);
}

// Structures side by side, each cut to its drawing in a box as large as
// the largest one's, centred: in boxes of one size they show at one scale,
// so that no choice stands out by its size.
function fitToDrawingsAtOneScale(svgs) {
  const boxes = svgs.map(drawnBox);
  const width = Math.max(...boxes.map((box) => box?.width ?? 0));
  const height = Math.max(...boxes.map((box) => box?.height ?? 0));
  svgs.forEach((svg, index) => {
    const box = boxes[index];
    if (box) setViewBox(svg, { x: box.x - (width - box.width) / 2, y: box.y - (height - box.height) / 2, width, height });
  });
}

function choiceButton(catalogue, choice, index) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'practice-choice';
  button.setAttribute('aria-pressed', 'false');
  button.dataset.index = String(index);
  const number = document.createElement('span');
  number.className = 'practice-choice-number';
  number.textContent = `${index + 1}`;
  button.append(number);
  if (choice.row === null) {
    const text = document.createElement('span');
    text.textContent = choice.text;
    button.append(text);
  } else {
    button.classList.add('practice-structure-choice');
    // The formula string, never the name: a screen reader must not give
    // the answer away.
    button.setAttribute('aria-label', `${say('kPracticeStructureChoice', index + 1)}: ${catalogue.caption(choice.row)}`);
    button.append(svgElement(catalogue.paneSvg(choice.row)));
  }
  return button;
}

export class QuestionView {
  constructor(catalogue) {
    this.catalogue = catalogue;
    this.prompt = document.getElementById('practice-prompt');
    this.picture = document.getElementById('practice-picture');
    this.typed = document.getElementById('practice-typed');
    this.field = document.getElementById('practice-answer');
    this.choices = document.getElementById('practice-choices');
    this.verdict = document.getElementById('practice-verdict');
    this.answer = document.getElementById('practice-right-answer');
    this.why = document.getElementById('practice-why');
    this.feedback = document.getElementById('practice-feedback');
    this.chosen = -1;
    this.choices.addEventListener('click', (event) => {
      const button = event.target.closest('.practice-choice');
      if (button && !button.disabled) this.choose(Number(button.dataset.index));
    });
  }

  get isTyped() { return this.question.choices.length === 0; }

  show(question) {
    this.question = question;
    this.chosen = -1;
    this.prompt.textContent = question.prompt;
    const picture = questionPicture(this.catalogue, question.rows);
    this.picture.replaceChildren(...(picture ? [picture] : []));
    this.picture.hidden = picture === null;
    this.picture.classList.toggle('practice-pair', question.rows.length === 2);
    if (picture) {
      this.picture.setAttribute('aria-label', question.rows.map((row) => this.catalogue.caption(row)).join('; '));
    }
    this.typed.hidden = !this.isTyped;
    this.field.value = '';
    this.field.disabled = false;
    this.choices.hidden = this.isTyped;
    this.choices.classList.toggle('practice-structures', question.kind === 'structure');
    this.choices.replaceChildren(...question.choices.map((choice, index) => choiceButton(this.catalogue, choice, index)));
    this.feedback.hidden = true;
    for (const svg of document.querySelectorAll('#practice-picture > svg')) fitToDrawing(svg);
    fitToDrawingsAtOneScale([...document.querySelectorAll('#practice-choices svg')]);
  }

  choose(index) {
    this.chosen = index;
    for (const button of this.choices.children) {
      button.setAttribute('aria-pressed', String(Number(button.dataset.index) === index));
    }
  }

  // Whether something is given to check: a typed text or a choice.
  get hasAnswer() { return this.isTyped ? this.field.value.trim() !== '' : this.chosen >= 0; }

  // The answer given, checked by the core; the choices and the field lock.
  check(core, index) {
    const right = this.isTyped ? core.checkAnswer(index, this.field.value) : core.checkChoice(index, this.chosen);
    this.field.disabled = true;
    this.reveal(right);
    return right;
  }

  // The right answer and why; `right` true or false says the verdict on the
  // pupil's answer, null (the class quiz) none.
  reveal(right) {
    const question = this.question;
    for (const button of this.choices.children) {
      button.disabled = true;
      const index = Number(button.dataset.index);
      button.classList.toggle('practice-right', index === question.answer);
      button.classList.toggle('practice-wrong', index === this.chosen && index !== question.answer);
    }
    this.verdict.hidden = right === null;
    this.verdict.className = right ? 'practice-verdict practice-verdict-right' : 'practice-verdict practice-verdict-wrong';
    this.verdict.textContent = right ? say('kPracticeRight') : say('kPracticeWrong', question.answerText);
    this.answer.hidden = right !== null;
    this.answer.textContent = question.answerText;
    this.why.textContent = question.why;
    this.feedback.hidden = false;
    this.feedback.scrollIntoView({ block: 'nearest' });
  }
}
