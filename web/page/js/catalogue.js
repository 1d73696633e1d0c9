// The compounds as the page shows them: the core's catalogue rows, put in the
// window's list order, and what the core says about a row or a pair of rows.

// A German reader's order, as the window's lists sort: letter case does not
// count, "ä" sorts beside "a", digits before letters; equal names keep their
// catalogue order.
export function germanListOrder(names) {
  const collator = new Intl.Collator('de-DE', { sensitivity: 'accent' });
  return names.map((name, row) => row).sort((a, b) => collator.compare(names[a], names[b]));
}

// [{name, caption}] for every catalogue row.
export function compoundsOf(core) {
  const { names, captions } = core.compoundLines();
  const captionList = captions.split('\n');
  return names.split('\n').slice(0, -1).map((name, row) => ({ name, caption: captionList[row] }));
}

// The rows in list order, when `order` is one (each row once), else null.
function validOrder(order, count) {
  if (!Array.isArray(order) || order.length !== count) return null;
  const seen = new Set(order.filter((row) => Number.isInteger(row) && row >= 0 && row < count));
  return seen.size === count ? order : null;
}

export class Catalogue {
  // `listOrder`: the rows in list order as the build sorted them, which
  // spares the page the sorting; without it the page sorts.
  constructor(core, listOrder = null) {
    this.core = core;
    this.compounds = compoundsOf(core);
    this.order = validOrder(listOrder, this.compounds.length)
      ?? germanListOrder(this.compounds.map((compound) => compound.name));
    this.positionOfRow = new Array(this.order.length);
    this.order.forEach((row, position) => { this.positionOfRow[row] = position; });
    this.rowOfName = new Map();
    this.compounds.forEach((compound, row) => {
      if (!this.rowOfName.has(compound.name)) this.rowOfName.set(compound.name, row);
    });
  }

  get size() { return this.order.length; }
  name(row) { return this.compounds[row].name; }
  caption(row) { return this.compounds[row].caption; }
  // The catalogue row of a name as the lists show it, or undefined.
  rowNamed(name) { return this.rowOfName.get(name); }
  // Whether the lists hold the row (a compound typed outside the catalogue
  // has a row after theirs).
  isListed(row) { return row < this.order.length; }

  // What a typed name or formula string draws: {row} of the catalogue or
  // after it, named and captioned from then on; or {fault, faultStart,
  // faultLength}, the German fault and the place of the part it names.
  typed(text) {
    const found = this.core.typedCompound(text.normalize('NFC'));
    if (found.fault === undefined && !this.isListed(found.row)) {
      this.compounds[found.row] = { name: found.name, caption: found.caption };
    }
    return found;
  }

  // The rows a query matches, the best first and equal matches in list
  // order; null when the query holds nothing to search for.
  search(query) { return this.core.search(query, this.order); }

  // The drawing area, with the Steckbrief as the window shows it when asked.
  drawingSvg(upper, lower, withFacts = false, condensed = false) {
    if (condensed) return this.core.drawingAreaSvgCaptioned(upper, lower, withFacts, true);
    return withFacts ? this.core.drawingAreaSvgWithFacts(upper, lower) : this.core.drawingAreaSvg(upper, lower);
  }
  presentationSvg(upper, lower, withFacts, width, height, condensed) {
    return this.core.presentationSvg(upper, lower, withFacts, width, height, condensed);
  }
  // Each compound's half of that sheet: {sideBySide, upper: {left, top, width, height, roomTop, roomHeight}, lower}.
  presentationHalves(upper, lower, withFacts, width, height) {
    return this.core.presentationHalves(upper, lower, withFacts, width, height);
  }
  paneSvg(row) { return this.core.paneSvgOfRow(row); }
  description(upper, lower) { return this.core.description(upper, lower); }
  // "oben: Ethanol, C H 3, C H 2, O H" for pane "oben" showing Ethanol.
  paneDescription(pane, row) { return this.core.paneDescription(pane, row); }
  heading(upper, lower) { return this.core.pairHeading(upper, lower); }
  // The copied text, its formulas written as the captions show them.
  text(upper, lower, condensed) { return this.core.pairText(upper, lower, condensed); }
  fileName(upper, lower, extension) { return this.core.pairFileName(upper, lower, extension); }
  // For the Steckbrief: a compound's facts, one line each (formula, mass,
  // classes), how the lower compound relates to the upper, and the copied
  // text and printed heading with them.
  facts(row) { return this.core.facts(row); }
  relation(upper, lower) { return this.core.relation(upper, lower); }
  textWithFacts(upper, lower, condensed) { return this.core.pairTextWithFacts(upper, lower, condensed); }
  headingWithFacts(upper, lower) { return this.core.pairHeadingWithFacts(upper, lower); }
  // Text from outside the page, cut and escaped for a message.
  printable(text, maxChars) { return this.core.printable(text, maxChars); }
}
