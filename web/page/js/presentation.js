// Präsentation: for the classroom projector, the window's projector sheet,
// laid out by the core for the view's size (both structures as large as
// their halves allow, under their names as large headings; with the
// Steckbrief each one's facts and the relation at the foot), and laid out
// again when the view's size changes. Up/Down
// step through the upper list, Shift+Up/Down through the lower one,
// stopping at either end, and so do swipes and the arrows over each half
// (presentation_steps.js); Escape, F11 or the close button leaves.

import { svgElement } from './drawing.js';
import { PresentationSteps } from './presentation_steps.js';

// A line of text wider than its room (its data-fit-width, in the sheet's pixels)
// gets a smaller font rather than losing its end: the core cannot measure
// text, the browser can.
function fitHeadings(svg) {
  for (const text of svg.querySelectorAll('text[data-fit-width]')) {
    const room = Number(text.getAttribute('data-fit-width'));
    const needed = text.getComputedTextLength();
    if (needed > room) {
      const size = parseFloat(getComputedStyle(text).fontSize);
      text.style.fontSize = `${Math.floor(size * room / needed * 100) / 100}px`;
    }
  }
}

export class Presentation {
  constructor(catalogue, lists) {
    this.catalogue = catalogue;
    this.lists = lists;
    this.factsShown = false;
    this.condensed = false;
    this.view = document.getElementById('presentation');
    this.sheet = document.getElementById('presentation-sheet');
    this.view.addEventListener('keydown', (event) => this.onKey(event));
    this.steps = new PresentationSteps(this.view, (list, by) => this.step(list, by));
    document.getElementById('presentation-close').addEventListener('click', () => this.leave());
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && this.isOn) this.leave();
    });
    new ResizeObserver(() => this.show(this.lists.upper.row, this.lists.lower.row)).observe(this.sheet);
  }

  get isOn() { return !this.view.hidden; }

  enter() {
    if (this.isOn) return;
    this.focusBefore = document.activeElement;
    this.setPageInert(true);
    this.view.hidden = false;
    this.view.tabIndex = -1;
    this.view.focus({ preventScroll: true });
    this.show(this.lists.upper.row, this.lists.lower.row);
    this.view.requestFullscreen?.().catch(() => {
      // Refused (an embedding frame, an older tablet): the view still
      // covers the whole page.
    });
  }

  leave() {
    if (!this.isOn) return;
    this.view.hidden = true;
    this.setPageInert(false);
    // While the view is full screen the page beneath takes no focus.
    const focusBack = () => this.focusBefore?.focus?.({ preventScroll: true });
    if (document.fullscreenElement) document.exitFullscreen().then(focusBack, focusBack);
    else focusBack();
  }

  // While the view is on, what lies beneath takes neither focus nor clicks,
  // and a screen reader meets the view alone.
  setPageInert(inert) {
    for (const part of document.querySelectorAll('body > header, body > main, body > footer')) part.inert = inert;
  }

  show(upper, lower) {
    if (!this.isOn) return;
    const label = (row) => {
      const facts = this.factsShown ? `; ${this.catalogue.facts(row).join(', ')}` : '';
      return `${this.catalogue.name(row)}: ${this.catalogue.caption(row)}${facts}`;
    };
    const relation = this.factsShown ? `; ${this.catalogue.relation(upper, lower)}` : '';
    const { width, height } = this.sheet.getBoundingClientRect();
    if (width < 1 || height < 1) return;
    const svg = svgElement(this.catalogue.presentationSvg(upper, lower, this.factsShown,
      Math.round(width), Math.round(height), this.condensed));
    this.sheet.replaceChildren(svg);
    fitHeadings(svg);
    this.steps.place(this.catalogue.presentationHalves(upper, lower, this.factsShown,
      Math.round(width), Math.round(height)));
    this.steps.showEnds(this.lists);
    this.sheet.setAttribute('aria-label', `${label(upper)}; ${label(lower)}${relation}`);
  }

  onKey(event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      this.leave();
      return;
    }
    const step = { ArrowUp: -1, ArrowDown: 1 }[event.key];
    if (step === undefined || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    this.step(event.shiftKey ? 'lower' : 'upper', step);
  }

  // Selects the compound `by` places on in list 'upper' or 'lower', as a
  // click in the window's list would; the sheet follows.
  step(list, by) {
    const chosen = this.lists[list];
    chosen.select(chosen.position + by, true);
  }
}
