// Präsentation: for the classroom projector, the window's projector sheet:
// both panes, each under its compound's name as a large heading, scaled as
// one to fill the screen and sharp at any size since they stay SVG (the
// sheet's measures are in style.css). Up/Down step through the upper list,
// Shift+Up/Down through the lower one, stopping at either end; Escape or
// F11 leaves. With the Steckbrief each pane also shows its block below the
// shown rows, and the lower pane the relation's line, as the window's sheet.

import { svgElement } from './drawing.js';
import { FACTS_LINE_HEIGHT, FACTS_TOP, RELATION_TOP, factLines } from './fact_sheet.js';

// The rows of a pane the sheet shows, in the pane's own pixels, as the
// window's sheet shows them: every caption and structure of the catalogue
// lies within them.
const SHOWN_PANE_TOP = 16;
const SHOWN_PANE_BOTTOM = 234;
// With the Steckbrief: the block's three lines and a gap below them, and
// the relation's line below the lower pane's band.
const FACTS_BAND_BOTTOM = FACTS_TOP + 3 * FACTS_LINE_HEIGHT + 12;
const RELATION_BAND_BOTTOM = RELATION_TOP + FACTS_LINE_HEIGHT + 12;

function showShownRows(svg, bottom) {
  svg.setAttribute('viewBox', `0 ${SHOWN_PANE_TOP} 710 ${bottom - SHOWN_PANE_TOP}`);
  svg.removeAttribute('width');
  svg.removeAttribute('height');
}

// The name as the heading; one too long for its line gets a smaller font
// rather than losing its end (a share of the sheet's size, so that it holds
// at any screen size).
function showHeading(heading, name) {
  const text = document.createElement('span');
  text.textContent = name;
  heading.replaceChildren(text);
  heading.style.removeProperty('--heading-scale');
  const style = getComputedStyle(heading);
  const room = heading.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const needed = text.getBoundingClientRect().width;
  if (needed > room) heading.style.setProperty('--heading-scale', String(room / needed));
}

export class Presentation {
  constructor(catalogue, lists) {
    this.catalogue = catalogue;
    this.lists = lists;
    this.factsShown = false;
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
    this.view.classList.toggle('with-facts', this.factsShown);
    for (const [pane, row] of [[this.panes.upper, upper], [this.panes.lower, lower]]) {
      showHeading(pane.name, this.catalogue.name(row));
      let label = `${this.catalogue.name(row)}: ${this.catalogue.caption(row)}`;
      const svg = svgElement(this.catalogue.paneSvg(row));
      if (this.factsShown) {
        const facts = this.catalogue.facts(row);
        label += `; ${facts.join(', ')}`;
        svg.append(factLines(facts, FACTS_TOP));
        if (pane === this.panes.lower) {
          svg.append(factLines([this.catalogue.relation(upper, lower)], RELATION_TOP, true));
          label += `; ${this.catalogue.relation(upper, lower)}`;
        }
        showShownRows(svg, pane === this.panes.lower ? RELATION_BAND_BOTTOM : FACTS_BAND_BOTTOM);
      } else {
        showShownRows(svg, SHOWN_PANE_BOTTOM);
      }
      pane.picture.setAttribute('aria-label', label);
      pane.picture.replaceChildren(svg);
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
