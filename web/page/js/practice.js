// Üben: a round of questions from the core's quiz over the whole page, one
// question at a time, checked by the core; at the end the score and the
// result code a pupil shows. A round is named by its link
// ("#ueben=name,class/klasse:Alkohol&seed=42"), which gives every pupil the
// same questions in the same order; where it stands is kept for a reload.
// The class mode shows the same questions full screen for a projector,
// large, and reveals each answer on Space, Enter or a tap.

import { SetChooser } from './practice_chooser.js';
import { keepProgress, keptProgress } from './practice_progress.js';
import { QuestionView } from './practice_question.js';
import { say } from './words.js';

export function isPracticeLink(hash) { return hash.startsWith('#ueben='); }

// "Frage 3 von 10 · 1 von 2 richtig"; the score once there is one.
function progressText(position, total, right, answered) {
  const question = say('kPracticeQuestionOf', position, total);
  return answered === 0 ? question : `${question} · ${say('kPracticeScore', right, answered)}`;
}

export class Practice {
  // `onLeave` runs when the view closes (the page then takes back its link).
  constructor(catalogue, onLeave) {
    this.core = catalogue.core;
    this.onLeave = onLeave;
    this.view = document.getElementById('practice');
    this.questionPart = document.getElementById('practice-question');
    this.endPart = document.getElementById('practice-end');
    this.progress = document.getElementById('practice-progress');
    this.checkButton = document.getElementById('practice-check');
    this.nextButton = document.getElementById('practice-next');
    this.classButton = document.getElementById('practice-class');
    this.question = new QuestionView(catalogue);
    this.chooser = new SetChooser(this.core, (link) => this.start(link));
    this.round = null;
    this.view.addEventListener('keydown', (event) => this.onKey(event));
    this.view.addEventListener('click', (event) => this.onTap(event));
    document.getElementById('practice-typed').addEventListener('submit', (event) => {
      event.preventDefault();
      this.check();
    });
    this.checkButton.addEventListener('click', () => this.check());
    this.nextButton.addEventListener('click', () => this.next());
    this.classButton.addEventListener('click', () => this.setClassMode(!this.classMode));
    document.getElementById('practice-new').addEventListener('click', () => this.showChooser());
    document.getElementById('practice-again').addEventListener('click', () => this.restart());
    document.getElementById('practice-close').addEventListener('click', () => this.leave());
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && this.classMode) this.setClassMode(false);
    });
  }

  get isOn() { return !this.view.hidden; }
  get classMode() { return this.view.classList.contains('practice-class-mode'); }

  // Opens the view: with a link's fragment, that round; else the round
  // under way, or the set chooser.
  open(fragment = null) {
    if (!this.isOn) {
      this.focusBefore = document.activeElement;
      for (const part of document.querySelectorAll('body > header, body > main, body > footer')) part.inert = true;
      this.view.hidden = false;
      this.view.tabIndex = -1;
    }
    if (fragment !== null) this.start(fragment);
    else if (this.round) this.writeLink();
    else this.showChooser();
    if (document.activeElement === document.body || !this.view.contains(document.activeElement)) {
      this.view.focus({ preventScroll: true });
    }
  }

  leave() {
    if (!this.isOn) return;
    this.setClassMode(false);
    this.view.hidden = true;
    for (const part of document.querySelectorAll('body > header, body > main, body > footer')) part.inert = false;
    this.onLeave();
    this.focusBefore?.focus?.({ preventScroll: true });
  }

  showChooser(errorText = '') {
    this.questionPart.hidden = true;
    this.endPart.hidden = true;
    this.progress.textContent = '';
    this.chooser.open(errorText);
  }

  // The round of a fragment, continued where it was left when it was
  // begun here before; a link the core refuses opens the chooser with why.
  start(fragment) {
    const round = this.core.startRound(fragment.replace(/^#/, ''));
    if (round.error) {
      this.round = null;
      this.showChooser(round.error);
      return;
    }
    this.chooser.close();
    this.round = { link: round.link, questions: round.questions, index: 0, right: 0, checked: false };
    const kept = keptProgress(round.link);
    if (kept && kept.answered <= round.questions.length) {
      this.round.index = kept.answered;
      this.round.right = kept.right;
    }
    this.writeLink();
    this.showCurrent();
  }

  restart() {
    keepProgress(this.round.link, 0, 0);
    this.start(this.round.link);
  }

  // The address names the round, so that a reload or a bookmark returns to it.
  writeLink() {
    const link = `#${this.round.link}`;
    if (location.hash === link) return;
    try {
      history.replaceState(history.state, '', link);
    } catch {
      location.replace(link);
    }
  }

  showCurrent() {
    const { questions, index, right } = this.round;
    if (index >= questions.length) {
      this.showEnd();
      return;
    }
    this.round.checked = false;
    this.questionPart.hidden = false;
    this.endPart.hidden = true;
    this.question.show(questions[index]);
    this.progress.textContent = progressText(index + 1, questions.length, right, index);
    this.checkButton.hidden = this.classMode;
    this.nextButton.hidden = true;
    if (!this.classMode) {
      (this.question.isTyped ? this.question.field : this.question.choices.firstElementChild)?.focus({ preventScroll: true });
    }
  }

  check() {
    const round = this.round;
    if (!round || round.checked || this.classMode || !this.question.hasAnswer) return;
    round.checked = true;
    if (this.question.check(this.core, round.index)) round.right += 1;
    keepProgress(round.link, round.index + 1, round.right);
    this.progress.textContent = progressText(round.index + 1, round.questions.length, round.right, round.index + 1);
    this.checkButton.hidden = true;
    this.nextButton.hidden = false;
    this.nextButton.focus({ preventScroll: true });
  }

  next() {
    if (!this.round?.checked) return;
    this.round.index += 1;
    this.showCurrent();
  }

  showEnd() {
    const { questions, right } = this.round;
    this.questionPart.hidden = true;
    this.endPart.hidden = false;
    this.progress.textContent = '';
    document.getElementById('practice-score').textContent = say('kPracticeScore', right, questions.length);
    document.getElementById('practice-code').textContent = say('kPracticeResultCode', this.core.resultCode(right));
    document.getElementById('practice-again').focus({ preventScroll: true });
  }

  // The class quiz: full screen, large; no typing, the teacher reveals
  // each answer and goes on. Nothing is counted or kept meanwhile.
  setClassMode(on) {
    if (on === this.classMode) return;
    this.view.classList.toggle('practice-class-mode', on);
    this.classButton.setAttribute('aria-pressed', String(on));
    if (on) {
      this.view.requestFullscreen?.().catch(() => {
        // Refused: the view still covers the page.
      });
      this.view.focus({ preventScroll: true });
    } else if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    }
    if (this.round && !this.questionPart.hidden) this.showCurrent();
  }

  // In the class mode: the answer first, then the next question.
  advanceClass() {
    const round = this.round;
    if (!round || this.questionPart.hidden) return;
    if (round.checked) {
      round.index += 1;
      this.showCurrent();
    } else {
      round.checked = true;
      this.question.reveal(null);
    }
  }

  onTap(event) {
    if (!this.classMode || event.target.closest('.practice-bar')) return;
    this.advanceClass();
  }

  onKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      if (this.classMode) this.setClassMode(false);
      else this.leave();
    } else if (this.classMode && (event.key === ' ' || event.key === 'Enter')) {
      if (event.target.closest?.('.practice-bar')) return;
      event.preventDefault();
      this.advanceClass();
    } else if (/^[1-9]$/.test(event.key) && !this.questionPart.hidden && !this.round?.checked
               && !this.question.isTyped && event.target.tagName !== 'INPUT') {
      const index = Number(event.key) - 1;
      if (index < this.question.question.choices.length) this.question.choose(index);
    }
  }
}
