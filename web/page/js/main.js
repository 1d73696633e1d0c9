// The page: the two lists, the notes and the drawing area as the window has
// them, the window's keys and picture commands, the link that opens a pair,
// a compound of one's own, the Steckbrief and the Präsentation view.

import { Catalogue } from './catalogue.js';
import { DrawingArea } from './drawing.js';
import { saveFactsShown, savedFactsShown } from './fact_sheet.js';
import { base64Bytes, inflateRaw } from './inflate.js';
import { ListBox } from './listbox.js';
import { showMessage } from './message.js';
import { OwnCompoundField } from './own_compound.js';
import { linkOfPair, pairFromLink } from './pair_link.js';
import { copyToClipboard, download, pngBlob, svgBlob } from './picture.js';
import { isPracticeLink, Practice } from './practice.js';
import { Presentation } from './presentation.js';
import { SearchPopup } from './search.js';
import { say, useWordsOf } from './words.js';

const LINK_DELAY_MS = 300;
// A name from a link is quoted as the exporter quotes one: so many
// characters at most, with control and direction characters escaped, so
// that a link cannot make the page say more than a name.
const LINKED_NAME_SHOWN_CHARS = 40;

function isCommand(event, key) {
  return (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === key;
}

// Text the user has marked on the page (in the notes, say), which Ctrl+C
// should copy as text rather than the picture.
function hasMarkedText() {
  const active = document.activeElement;
  if (active instanceof HTMLTextAreaElement || active instanceof HTMLInputElement) {
    return active.selectionStart !== active.selectionEnd;
  }
  return !(document.getSelection()?.isCollapsed ?? true);
}

class Page {
  constructor(catalogue) {
    this.catalogue = catalogue;
    this.drawing = new DrawingArea(catalogue);
    this.upper = new ListBox(document.getElementById('upper-list'), catalogue, () => this.changed('upper'));
    this.lower = new ListBox(document.getElementById('lower-list'), catalogue, () => this.changed('lower'));
    this.search = new SearchPopup(catalogue);
    this.ownCompound = new OwnCompoundField(catalogue, (pane, row) => this.drawOwn(pane, row));
    this.presentation = new Presentation(catalogue, { upper: this.upper, lower: this.lower });
    this.practice = new Practice(catalogue, () => this.writeLink());
    const practiceLink = isPracticeLink(location.hash) ? location.hash : null;
    this.shownLink = '';
    this.factsShown = savedFactsShown();
    this.factsButton = document.getElementById('facts-button');
    this.condensed = false;
    this.factsButton.setAttribute('aria-pressed', String(this.factsShown));
    this.presentation.factsShown = this.factsShown;
    this.lastList = this.upper;
    for (const list of [this.upper, this.lower]) {
      list.element.addEventListener('focus', () => { this.lastList = list; });
    }

    // The window's first choice: the first and the second name of the list.
    this.upper.showRow(catalogue.order[0]);
    this.lower.showRow(catalogue.order[1]);
    this.openLink();
    this.draw();
    this.writeLink();
    if (practiceLink) this.practice.open(practiceLink);

    window.addEventListener('hashchange', () => {
      if (location.hash === this.shownLink) return;
      if (isPracticeLink(location.hash)) {
        this.practice.open(location.hash);
        return;
      }
      if (this.practice.isOn) this.practice.leave();
      this.openLink();
      this.draw();
      this.writeLink();
    });
    // A bookmark or a reload takes the pair shown, even within the delay.
    window.addEventListener('pagehide', () => { if (!this.practice.isOn) this.writeLink(); });
    document.addEventListener('keydown', (event) => this.onKey(event));
    this.wireButtons();
    if (!this.practice.isOn) this.upper.element.focus({ preventScroll: true });
  }

  // A compound typed in the field, drawn in its pane as a choice in that
  // pane's list is.
  drawOwn(pane, row) {
    const list = pane === 'lower' ? this.lower : this.upper;
    if (this.catalogue.isListed(row)) {
      list.select(this.catalogue.positionOfRow[row], true);
    } else {
      list.showTyped(row);
      this.changed(pane);
    }
  }

  // The pair a link names: any name the field reads, or a formula string;
  // one that names no compound keeps that list as it is, and says so.
  openLink() {
    const wanted = pairFromLink(location.hash);
    const unknown = [];
    for (const [list, name] of [[this.upper, wanted.upper], [this.lower, wanted.lower]]) {
      if (name === null || name === '') continue;
      const row = this.catalogue.rowNamed(name) ?? this.catalogue.typed(name).row;
      if (row === undefined) unknown.push(say('kQuoted', this.catalogue.printable(name, LINKED_NAME_SHOWN_CHARS)));
      else if (this.catalogue.isListed(row)) list.showRow(row);
      else list.showTyped(row);
    }
    if (unknown.length > 0) {
      showMessage(say(unknown.length === 1 ? 'kLinkNamesOneUnknown' : 'kLinkNamesTwoUnknown', ...unknown));
    }
  }

  // The address follows the selection once the keys rest: writing it
  // takes the browser several milliseconds, too long for every key of a
  // run through the list.
  keepLink() {
    clearTimeout(this.linkTimer);
    this.linkTimer = setTimeout(() => this.writeLink(), LINK_DELAY_MS);
  }

  writeLink() {
    clearTimeout(this.linkTimer);
    const [upper, lower] = [this.catalogue.name(this.upper.row), this.catalogue.name(this.lower.row)];
    document.title = say('kPageTitle', upper, lower);  // what a bookmark is called
    const link = linkOfPair(upper, lower);
    this.shownLink = link;
    if (link === location.hash) return;
    try {
      history.replaceState(history.state, '', link);
    } catch {
      location.replace(link);  // a browser that keeps a file's history to itself
    }
  }

  draw() { this.drawing.show(this.upper.row, this.lower.row, this.factsShown, this.condensed); }

  // The captions as the formula string or, pressed, as a school book's
  // condensed formula (C₆H₅–COOH); off at every visit.
  toggleCondensed() {
    this.condensed = !this.condensed;
    document.getElementById('condensed-button').setAttribute('aria-pressed', String(this.condensed));
    this.presentation.condensed = this.condensed;
    this.draw();
  }

  // The Steckbrief on or off, kept for the next visit where the browser
  // lets the page keep it.
  toggleFacts() {
    this.factsShown = !this.factsShown;
    saveFactsShown(this.factsShown);
    this.factsButton.setAttribute('aria-pressed', String(this.factsShown));
    this.presentation.factsShown = this.factsShown;
    this.draw();
    this.drawing.announceText(say(this.factsShown ? 'kFactsShown' : 'kFactsHidden'));
  }

  changed(pane) {
    this.draw();
    this.drawing.announce(pane, pane === 'upper' ? this.upper.row : this.lower.row);
    this.presentation.show(this.upper.row, this.lower.row);
    this.keepLink();
  }

  // The list the keys move, or the upper list.
  focusedList() {
    return document.activeElement === this.lower.element ? this.lower : this.upper;
  }

  onKey(event) {
    if (event.key === 'F9' && !event.ctrlKey && !event.altKey && !event.metaKey && !this.presentation.isOn) {
      event.preventDefault();
      if (this.practice.isOn) this.practice.leave();
      else this.practice.open();
    } else if (this.practice.isOn) {
      // The practice view answers its own keys.
    } else if (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      if (this.presentation.isOn) this.presentation.leave();
      else this.presentation.enter();
    } else if (this.presentation.isOn) {
      // The Präsentation answers its own keys; search and pictures wait.
    } else if (isCommand(event, 'f')) {
      event.preventDefault();
      if (this.search.isOpen) this.search.field.select();
      else this.search.open(this.focusedList());
    } else if (event.key === 'F3' && !this.search.isOpen) {
      event.preventDefault();
      this.search.findNext(this.focusedList());
    } else if (isCommand(event, 'c') && !event.shiftKey) {
      if (hasMarkedText()) return;
      event.preventDefault();
      this.copyPicture();
    } else if (isCommand(event, 's') && !event.shiftKey) {
      event.preventDefault();
      this.savePicture('png');
    } else if (isCommand(event, 'i') && !event.shiftKey) {
      event.preventDefault();
      this.toggleFacts();
    }
  }

  pair() { return [this.upper.row, this.lower.row]; }

  async copyPicture() {
    const svg = this.drawing.svg;
    const png = pngBlob(svg, Math.max(1, window.devicePixelRatio || 1));
    try {
      const text = this.factsShown
        ? this.catalogue.textWithFacts(...this.pair(), this.condensed)
        : this.catalogue.text(...this.pair(), this.condensed);
      await copyToClipboard(png, svg, text);
      showMessage(say('kPictureCopied', this.catalogue.heading(...this.pair())));
    } catch {
      const fileName = this.catalogue.fileName(...this.pair(), 'png');
      try {
        download(await png, fileName);
        showMessage(say('kPictureDownloadedInstead', fileName));
      } catch {
        showMessage(say('kPictureNeitherCopiedNorMade'));
      }
    }
  }

  async savePicture(extension) {
    const svg = this.drawing.svg;
    const fileName = this.catalogue.fileName(...this.pair(), extension);
    try {
      download(extension === 'svg' ? svgBlob(svg) : await pngBlob(svg, 1), fileName);
    } catch {
      showMessage(say('kFileNotMade', fileName));
    }
  }

  async copyLink() {
    this.writeLink();
    const address = location.href;
    try {
      await navigator.clipboard.writeText(address);
      showMessage(say('kLinkCopied'));
    } catch {
      showMessage(say('kLinkInAddressBar', address));
    }
  }

  wireButtons() {
    const on = (id, action) => document.getElementById(id).addEventListener('click', action);
    // The button searches the list last used, since the click took the focus.
    on('find-button', () => this.search.open(this.lastList));
    on('copy-button', () => this.copyPicture());
    on('png-button', () => this.savePicture('png'));
    on('svg-button', () => this.savePicture('svg'));
    on('print-button', () => window.print());
    on('link-button', () => this.copyLink());
    on('facts-button', () => this.toggleFacts());
    on('condensed-button', () => this.toggleCondensed());
    on('presentation-button', () => this.presentation.enter());
    on('practice-button', () => this.practice.open());
  }
}

// The folder's service worker keeps the page for offline use; the single
// file has none.
function keepOffline() {
  const worker = document.querySelector('meta[name="molvana-offline"]')?.content;
  if (!worker || !('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
  navigator.serviceWorker.register(worker).catch(() => {});
}

// The core's options: the WebAssembly itself where the page carries it
// (the single file), else the module fetches it from beside its script.
async function coreOptions() {
  const carried = document.getElementById('molvana-core-wasm');
  if (!carried) return {};
  return { wasmBinary: await inflateRaw(base64Bytes(carried.textContent)) };
}

// Served over plain http from a school server's address, the browser
// grants neither the offline copy nor the clipboard: said once, quietly.
function noteInsecureContext() {
  if (window.isSecureContext) return;
  showMessage(say('kInsecureContext'));
}

async function start() {
  try {
    const core = await globalThis.createMolvanaCore(await coreOptions());
    useWordsOf(core);
    const sorted = document.querySelector('meta[name="molvana-list-order"]')?.content;
    new Page(new Catalogue(core, sorted ? sorted.split(' ').map(Number) : null));
    requestAnimationFrame(() => {
      performance.mark('molvana-first-drawing');
      document.documentElement.dataset.ready = 'true';
    });
    noteInsecureContext();
  } catch (error) {
    // Without the core there is no message table either: the one text of
    // the page's own.
    showMessage(`Molvana konnte nicht starten: ${error?.message ?? error}`);
  }
  keepOffline();
}

start();
