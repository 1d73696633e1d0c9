// Finding a compound by part of its name or formula, with the core's search:
// Ctrl+F opens a small field over the list with the focus (the upper list
// when neither has it), the matches narrow as one types, Enter or a click
// selects the chosen one in that list as a click would, Escape closes and
// changes nothing, F3 goes on to the next match. The matches come best
// first, as the core ranks them.

import { say } from './words.js';

function matchCountText(count) {
  if (count === 0) return say('kNoMatches');
  if (count === 1) return say('kOneMatch');
  return say('kMatches', count);
}

export class SearchPopup {
  constructor(catalogue) {
    this.catalogue = catalogue;
    this.popup = document.getElementById('search-popup');
    this.field = document.getElementById('search-field');
    this.status = document.getElementById('search-status');
    this.matchList = document.getElementById('search-matches');
    this.list = null;
    this.rows = [];
    this.current = -1;
    this.focusBefore = null;

    this.field.addEventListener('input', () => this.search());
    this.field.addEventListener('keydown', (event) => this.onKey(event));
    this.matchList.addEventListener('pointerdown', (event) => event.preventDefault());
    this.matchList.addEventListener('click', (event) => {
      const match = event.target.closest('.match');
      if (!match) return;
      this.setCurrent(Number(match.dataset.index));
      this.choose();
    });
    this.popup.addEventListener('focusout', (event) => {
      if (!this.isOpen || this.popup.contains(event.relatedTarget)) return;
      this.focusBefore = null;
      this.close();
    });
  }

  get isOpen() { return !this.popup.hidden; }

  open(list) {
    this.list = list;
    this.focusBefore = document.activeElement;
    const container = this.popup.offsetParent ?? this.popup.parentElement;
    const listBox = list.element.getBoundingClientRect();
    const frame = container.getBoundingClientRect();
    this.popup.style.left = `${listBox.left - frame.left}px`;
    this.popup.style.top = `${listBox.top - frame.top}px`;
    this.popup.hidden = false;
    // On a narrow screen the field may not reach past its right edge.
    const overhang = this.popup.getBoundingClientRect().right - (document.documentElement.clientWidth - 8);
    if (overhang > 0) this.popup.style.left = `${Math.max(8 - frame.left, listBox.left - frame.left - overhang)}px`;
    this.field.focus();
    this.field.select();
    this.search();
  }

  // The match after the list's selection in the order the field shows them
  // (the best first), starting over at the best; opens the field while
  // there is nothing to look for.
  findNext(list) {
    const rows = this.catalogue.search(this.field.value);
    if (rows === null) {
      this.open(list);
      return;
    }
    if (rows.length === 0) return;
    const selected = rows.indexOf(list.row);
    const next = selected >= 0 && selected + 1 < rows.length ? rows[selected + 1] : rows[0];
    list.select(this.catalogue.positionOfRow[next], true);
  }

  search() {
    const rows = this.catalogue.search(this.field.value);
    this.rows = rows ?? [];
    this.current = -1;
    this.matchList.replaceChildren(...this.rows.map((row, index) => this.makeMatch(row, index)));
    this.status.textContent = rows === null
      ? say('kSearchHint') : matchCountText(this.rows.length);
    if (this.rows.length > 0) this.setCurrent(0);
    else this.field.removeAttribute('aria-activedescendant');
  }

  makeMatch(row, index) {
    const match = document.createElement('div');
    match.className = 'match';
    match.id = `search-match-${index}`;
    match.setAttribute('role', 'option');
    match.setAttribute('aria-selected', 'false');
    match.dataset.index = index;
    const name = document.createElement('span');
    name.textContent = this.catalogue.name(row);
    name.title = name.textContent;
    const formula = document.createElement('span');
    formula.textContent = this.catalogue.caption(row);
    formula.title = formula.textContent;
    match.append(name, formula);
    return match;
  }

  setCurrent(index) {
    const count = this.rows.length;
    if (count === 0) return;
    const next = Math.max(0, Math.min(count - 1, index));
    const before = this.matchList.children[this.current];
    if (before) {
      before.classList.remove('current');
      before.setAttribute('aria-selected', 'false');
    }
    this.current = next;
    const match = this.matchList.children[next];
    match.classList.add('current');
    match.setAttribute('aria-selected', 'true');
    this.field.setAttribute('aria-activedescendant', match.id);
    const top = match.offsetTop;  // the match list is the matches' offset parent
    if (top < this.matchList.scrollTop) this.matchList.scrollTop = top;
    else if (top + match.offsetHeight > this.matchList.scrollTop + this.matchList.clientHeight) {
      this.matchList.scrollTop = top + match.offsetHeight - this.matchList.clientHeight;
    }
  }

  pageSize() {
    const rowHeight = this.matchList.firstElementChild?.offsetHeight || 13;
    return Math.max(1, Math.floor(this.matchList.clientHeight / rowHeight) - 1);
  }

  onKey(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: this.pageSize(), PageUp: -this.pageSize(), F3: 1 };
    if (event.key in moves) {
      event.preventDefault();
      event.stopPropagation();
      this.setCurrent(this.current + moves[event.key]);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      this.choose();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      this.close();
    }
  }

  choose() {
    if (this.current < 0 || !this.list) return;
    const list = this.list;
    const row = this.rows[this.current];
    this.focusBefore = list.element;
    this.close();
    list.select(this.catalogue.positionOfRow[row], true);
  }

  close() {
    const focusBack = this.focusBefore;
    this.focusBefore = null;
    this.popup.hidden = true;
    focusBack?.focus?.({ preventScroll: true });
  }
}
