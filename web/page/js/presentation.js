// Präsentation: for the classroom projector, the two panes on the whole
// screen, each under its compound's name as a large heading and scaled to
// fit, sharp at any size since they stay SVG. Up/Down step through the upper
// list, Shift+Up/Down through the lower one, Escape leaves.

import { svgElement } from './drawing.js';

const MARGIN = 12;  // pixels of the pane kept around what is drawn

// What is drawn on a pane (structure and caption), as a box in its pixels.
function drawnBox(svg) {
  let box = null;
  for (const shape of svg.querySelectorAll('text, line, circle, ellipse')) {
    const b = shape.getBBox();
    box = box === null ? { left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height } : {
      left: Math.min(box.left, b.x), top: Math.min(box.top, b.y),
      right: Math.max(box.right, b.x + b.width), bottom: Math.max(box.bottom, b.y + b.height),
    };
  }
  return box ?? { left: 0, top: 0, right: 1, bottom: 1 };
}

// Both panes cut down to what is drawn, to the same size and the same
// columns, so that they keep one scale and their left edges line up, as in
// the window, while they fill their halves of the screen.
function fitToDrawn(svgs) {
  const boxes = svgs.map(drawnBox);
  const left = Math.min(...boxes.map((box) => box.left)) - MARGIN;
  const width = Math.max(...boxes.map((box) => box.right)) + MARGIN - left;
  const height = Math.max(...boxes.map((box) => box.bottom - box.top)) + 2 * MARGIN;
  svgs.forEach((svg, index) => {
    svg.setAttribute('viewBox', `${left} ${boxes[index].top - MARGIN} ${width} ${height}`);
    svg.setAttribute('preserveAspectRatio', 'xMinYMin meet');
    svg.removeAttribute('width');
    svg.removeAttribute('height');
  });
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
    const svgs = [[this.panes.upper, upper], [this.panes.lower, lower]].map(([pane, row]) => {
      pane.name.textContent = this.catalogue.name(row);
      pane.picture.setAttribute('aria-label', `${this.catalogue.name(row)}: ${this.catalogue.caption(row)}`);
      const svg = svgElement(this.catalogue.paneSvg(row));
      pane.picture.replaceChildren(svg);
      return svg;
    });
    fitToDrawn(svgs);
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
