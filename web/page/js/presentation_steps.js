// Stepping the Präsentation without a keyboard: a swipe over a compound's
// half steps its list, to the left to the next compound and to the right to
// the previous one, as Down and Up (with Shift for the lower list) do; an
// arrow at either side of each half does the same when tapped or clicked.
// Sideways, because the halves lie one above the other on most screens: a
// swipe across has the whole width to travel where an upward one would have
// a quarter of the height, and it stays clear of a tablet's own gestures at
// its lower edge. Pointer events, so that a finger, a pen and a mouse all
// swipe.
//
// The arrows show on a touch screen from the start (or from its first
// touch), and with a mouse while it moves, fading once it rests so that the
// projected sheet stays clean.

import { say } from './words.js';

// Shorter or steeper strokes are taps and slips, not swipes.
const SWIPE_LEAST_PX = 40;
const SWIPE_LEAST_SLOPE = 1.5;
const MOUSE_REST_MS = 2500;

const LABELS = {
  upper: { '-1': 'kPresentationUpperPrevious', 1: 'kPresentationUpperNext' },
  lower: { '-1': 'kPresentationLowerPrevious', 1: 'kPresentationLowerNext' },
};

export class PresentationSteps {
  // `step(list, by)` steps list 'upper' or 'lower' by -1 or 1.
  constructor(view, step) {
    this.view = view;
    this.step = step;
    this.halves = null;
    this.swipe = null;
    this.arrows = [...view.querySelectorAll('.presentation-step')];
    for (const arrow of this.arrows) {
      const label = say(LABELS[arrow.dataset.list][arrow.dataset.step]);
      arrow.setAttribute('aria-label', label);
      arrow.title = label;
      arrow.addEventListener('click', () => this.step(arrow.dataset.list, Number(arrow.dataset.step)));
    }
    view.addEventListener('pointerdown', (event) => this.onDown(event));
    view.addEventListener('pointerup', (event) => this.onUp(event));
    view.addEventListener('pointercancel', () => { this.swipe = null; });
    view.addEventListener('pointermove', (event) => this.onMove(event));
  }

  // The halves as the core laid them out for the view, in its pixels. The
  // arrows go to the lower corners of the room each structure is centred
  // in, where a structure seldom reaches (its middle holds a chain's ends),
  // and above the close button where they would meet it.
  place(halves) {
    this.halves = halves;
    if (!halves) return;
    const close = this.view.querySelector('.presentation-close');
    for (const arrow of this.arrows) {
      const half = halves[arrow.dataset.list];
      const size = arrow.offsetWidth;
      const inset = Math.min(8, Math.max(0, (half.width - 2 * size) / 4));
      const left = arrow.dataset.step === '1' ? half.left + half.width - inset - size : half.left + inset;
      let top = half.roomTop + Math.max(0, half.roomHeight - size);
      if (left + size > close.offsetLeft && top + size > close.offsetTop) top = close.offsetTop - inset - size;
      arrow.style.left = `${Math.round(left)}px`;
      arrow.style.top = `${Math.round(top)}px`;
    }
  }

  // An arrow that cannot step (the list's first or last compound) is greyed.
  showEnds(lists) {
    for (const arrow of this.arrows) {
      const list = lists[arrow.dataset.list];
      const end = arrow.dataset.step === '1' ? list.options.length - 1 : 0;
      arrow.disabled = list.position === end;
    }
  }

  halfAt(event) {
    const sheet = this.view.getBoundingClientRect();
    const [x, y] = [event.clientX - sheet.left, event.clientY - sheet.top];
    const lower = this.halves?.lower;
    if (!lower) return 'upper';
    const inLower = this.halves.sideBySide ? x >= lower.left : y >= lower.top;
    return inLower ? 'lower' : 'upper';
  }

  onDown(event) {
    if (event.pointerType !== 'mouse') this.view.classList.add('touched');
    // A second finger makes it a pinch, not a swipe.
    if (this.swipe || event.target.closest('button') || event.button !== 0) {
      this.swipe = null;
      return;
    }
    this.swipe = { id: event.pointerId, x: event.clientX, y: event.clientY, half: this.halfAt(event) };
  }

  onUp(event) {
    const swipe = this.swipe;
    if (!swipe || swipe.id !== event.pointerId) return;
    this.swipe = null;
    const [across, down] = [event.clientX - swipe.x, event.clientY - swipe.y];
    if (Math.abs(across) < SWIPE_LEAST_PX || Math.abs(across) < SWIPE_LEAST_SLOPE * Math.abs(down)) return;
    this.step(swipe.half, across < 0 ? 1 : -1);
  }

  onMove(event) {
    if (event.pointerType !== 'mouse') return;
    this.view.classList.add('pointer-moving');
    clearTimeout(this.restTimer);
    this.restTimer = setTimeout(() => this.fadeUnlessHovered(), MOUSE_REST_MS);
  }

  fadeUnlessHovered() {
    if (this.view.querySelector('.presentation-step:hover, .presentation-step:focus-visible')) {
      this.restTimer = setTimeout(() => this.fadeUnlessHovered(), MOUSE_REST_MS);
      return;
    }
    this.view.classList.remove('pointer-moving');
  }
}
