// The set chooser for a teacher: the kinds of question, a topic (a class, a
// molecular formula, a homologous series named by a member) and how many
// questions; gives the link that hands every pupil the same questions in
// the same order, or starts the round here. The core checks the set and
// says what is wrong with it.

import { showMessage } from './message.js';
import { say } from './words.js';

// A fresh seed for a new set: any whole number serves, so one of 32 bits.
function newSeed() {
  const seed = new Uint32Array(1);
  crypto.getRandomValues(seed);
  return String(seed[0]);
}

export class SetChooser {
  // `start(fragment)` runs a round of a link's fragment ("ueben=...&seed=...").
  constructor(core, start) {
    this.core = core;
    this.start = start;
    this.form = document.getElementById('practice-chooser');
    this.topicType = document.getElementById('practice-topic-type');
    this.topic = document.getElementById('practice-topic');
    this.count = document.getElementById('practice-count');
    this.error = document.getElementById('practice-chooser-error');
    this.linkField = document.getElementById('practice-link');
    this.link = null;
    this.form.addEventListener('input', () => { this.link = null; });
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      const link = this.link ?? this.makeLink();
      if (link) this.start(link);
    });
    document.getElementById('practice-make-link').addEventListener('click', () => this.copyLink());
  }

  get isOpen() { return !this.form.hidden; }

  open(errorText = '') {
    this.form.hidden = false;
    this.error.textContent = errorText;
    this.form.querySelector('input, select')?.focus({ preventScroll: true });
  }

  close() { this.form.hidden = true; }

  // The fragment of the chosen set with a new seed, or null with the
  // core's reason shown.
  makeLink() {
    const kinds = [...this.form.querySelectorAll('input[name="kind"]:checked')].map((box) => box.value);
    const value = this.topic.value.trim();
    const topic = this.topicType.value === '' ? '' : `${this.topicType.value}:${value}`;
    const made = this.core.setLink(kinds, topic, Number(this.count.value) || 0, newSeed());
    this.error.textContent = made.error ?? '';
    this.link = made.link ?? null;
    return this.link;
  }

  // The whole address with the set's link, in the field and on the clipboard.
  async copyLink() {
    const link = this.link ?? this.makeLink();
    if (!link) return;
    const address = `${location.href.replace(/#.*$/, '')}#${link}`;
    this.linkField.value = address;
    this.linkField.hidden = false;
    try {
      await navigator.clipboard.writeText(address);
      showMessage(say('kPracticeLinkCopied'));
    } catch {
      this.linkField.select();
      showMessage(say('kPracticeLinkNotCopied'));
    }
  }
}
