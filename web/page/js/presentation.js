// Präsentation: for the classroom projector, the two panes on the whole
// screen, each under its compound's name as a large heading and scaled to
// fit, sharp at any size since they stay SVG. Up/Down step through the upper
// list, Shift+Up/Down through the lower one, Escape leaves.

import { svgElement } from './drawing.js';

const MARGIN = 12;  // pixels of the pane kept around what is drawn

// The pane's SVG cut down to what is drawn on it (structure and caption),
// so that the picture fills its part of the screen.
function fitToDrawn(svg) {
  let box = null;
  for (const shape of svg.querySelectorAll('text, line, circle, ellipse')) {
    const b = shape.getBBox();
    box = box === null ? { left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height } : {
      left: Math.min(box.left, b.x), top: Math.min(box.top, b.y),
      right: Math.max(box.right, b.x + b.width), bottom: Math.max(box.bottom, b.y + b.height),
    };
  }
  if (box === null) return;
  svg.setAttribute('viewBox', [box.left - MARGIN, box.top - MARGIN,
    box.right - box.left + 2 * MARGIN, box.bottom - box.top + 2 * MARGIN].join(' '));
  svg.removeAttribute('width');
  svg.removeAttribute('height');
}

export class Presentation {
  constructor(catalogue, lists) {
    this.catalogue = catalogue;
    this.lists = lists;
    this.view = document.getElementById('presentation');
    this.panes = {
      upper: { name: document.getElementById('presentation-upper-name'),
        picture: document.getElementById('presentation-upper') },
      lower: { name: document.getElementById('presentation-lower-name'),
        picture: document.getElementById('presentation-lower') },
    };
    this.view.addEventListener('keydown', (event) => this.onKey(event));
    document.getElementById('presentation-close').addEventListener('click', () => this.leave());
    document.addEventListener('fullscreenchange', () => {
      if (!document.fullscreenElement && this.isOn) this.leave();
    });
  }

  get isOn() { return !this.view.hidden; }

  enter() {
    if (this.isOn) return;
    this.focusBefore = document.activeElement;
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
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    this.focusBefore?.focus?.({ preventScroll: true });
  }

  show(upper, lower) {
    if (!this.isOn) return;
    for (const [pane, row] of [[this.panes.upper, upper], [this.panes.lower, lower]]) {
      pane.name.textContent = this.catalogue.name(row);
      pane.picture.setAttribute('aria-label', `${this.catalogue.name(row)}: ${this.catalogue.caption(row)}`);
      const svg = svgElement(this.catalogue.paneSvg(row));
      pane.picture.replaceChildren(svg);
      fitToDrawn(svg);
    }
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
    const list = event.shiftKey ? this.lists.lower : this.lists.upper;
    list.select(list.position + step, true);
  }
}
