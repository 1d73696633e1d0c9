// The drawing area on the page: the core's SVG put in as it is, described
// for screen readers by the core's description, and each change announced
// politely; with the Steckbrief, the core's drawing with its blocks, and the
// description and the printed heading with the facts.

import { factsDescription } from './fact_sheet.js';
import { say } from './words.js';

// The SVG text as an element of the page (the XML declaration dropped).
export function svgElement(svgText) {
  const holder = document.createElement('div');
  holder.innerHTML = svgText.replace(/^<\?xml[^>]*\?>\s*/, '');
  return holder.firstElementChild;
}

export class DrawingArea {
  constructor(catalogue) {
    this.catalogue = catalogue;
    this.picture = document.getElementById('drawing');
    this.description = document.getElementById('drawing-description');
    this.printHeading = document.getElementById('print-heading');
    this.announcer = document.getElementById('announcer');
    this.svg = '';
  }

  show(upper, lower, withFacts = false, condensed = false) {
    this.svg = this.catalogue.drawingSvg(upper, lower, withFacts, condensed);
    this.picture.replaceChildren(svgElement(this.svg));
    let description = this.catalogue.description(upper, lower);
    if (withFacts) {
      description += ` ${factsDescription(this.catalogue, upper, lower)}`;
      this.printHeading.textContent = this.catalogue.headingWithFacts(upper, lower);
    } else {
      this.printHeading.textContent = this.catalogue.heading(upper, lower);
    }
    this.description.textContent = description;
  }

  // Tells a screen reader what the changed pane shows now
  // ("oben: Ethanol, C H 3, C H 2, O H").
  announce(pane, row) {
    this.announcer.textContent = this.catalogue.paneDescription(say(pane === 'upper' ? 'kUpperPane' : 'kLowerPane'), row);
  }

  announceText(text) { this.announcer.textContent = text; }
}
