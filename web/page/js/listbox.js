// A list of compound names as an ARIA listbox, answering the keys the
// window's lists answer: arrows, Page Up/Down, Home/End, and type-ahead
// (the letters typed within a moment jump to the next name starting with
// them; the same letter again goes on to the next such name). A click or tap
// selects. Only a change made by the user is reported to onChoose. A
// compound typed outside the catalogue is shown with no name selected; the
// keys then go on from the name selected before.

const TYPE_AHEAD_PAUSE_MS = 400;

export class ListBox {
  constructor(element, catalogue, onChoose) {
    this.element = element;
    this.catalogue = catalogue;
    this.onChoose = onChoose;
    this.position = -1;
    this.typed = '';
    this.typedAt = -Infinity;
    this.options = this.catalogue.order.map((row, position) => this.makeOption(row, position));
    element.replaceChildren(...this.options);
    element.addEventListener('keydown', (event) => this.onKey(event));
    element.addEventListener('click', (event) => this.onClick(event));
    element.addEventListener('pointerover', (event) => this.showWholeName(event));
  }

  makeOption(row, position) {
    const option = document.createElement('div');
    option.className = 'option';
    option.id = `${this.element.id}-${position}`;
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    option.dataset.position = position;
    option.textContent = this.catalogue.name(row);
    return option;
  }

  get row() { return this.typedRow ?? this.catalogue.order[this.position]; }

  // Shows a compound typed outside the catalogue, without reporting it.
  showTyped(row) {
    this.typedRow = row;
    const option = this.options[this.position];
    option?.setAttribute('aria-selected', 'false');
    option?.classList.remove('current');
    this.element.removeAttribute('aria-activedescendant');
  }

  // Selects a catalogue row without reporting it, as the program does.
  showRow(row) { this.select(this.catalogue.positionOfRow[row], false); }

  select(position, byUser) {
    const last = this.options.length - 1;
    const next = Math.max(0, Math.min(last, position));
    if (next === this.position && this.typedRow === undefined) return;
    this.typedRow = undefined;
    if (this.position >= 0) {
      const before = this.options[this.position];
      before.setAttribute('aria-selected', 'false');
      before.classList.remove('current');
    }
    this.position = next;
    const option = this.options[next];
    option.setAttribute('aria-selected', 'true');
    option.classList.add('current');
    this.element.setAttribute('aria-activedescendant', option.id);
    this.scrollBeforeNextFrame();
    if (byUser) this.onChoose(this.row);
  }

  // The list scrolls to its selection just before the browser draws the
  // next frame, when the layout is made anyway; measuring rows at once
  // would make the browser lay out the page in the middle of a change.
  scrollBeforeNextFrame() {
    if (this.scrollFrame) return;
    this.scrollFrame = requestAnimationFrame(() => {
      this.scrollFrame = 0;
      this.scrollToPosition(this.position);
    });
  }

  // Scrolls the list alone (never the page) so that the row is in view.
  scrollToPosition(position) {
    const option = this.options[position];
    const top = option.offsetTop;  // the list is the options' offset parent
    const bottom = top + option.offsetHeight;
    if (top < this.element.scrollTop) {
      this.element.scrollTop = top;
    } else if (bottom > this.element.scrollTop + this.element.clientHeight) {
      this.element.scrollTop = bottom - this.element.clientHeight;
    }
  }

  visibleRows() {
    const rowHeight = this.options[0]?.offsetHeight || 14;
    return Math.max(1, Math.floor(this.element.clientHeight / rowHeight));
  }

  onKey(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const page = Math.max(1, this.visibleRows() - 1);
    const moves = {
      ArrowUp: -1, ArrowDown: 1, PageUp: -page, PageDown: page,
      Home: -Infinity, End: Infinity,
    };
    if (event.key in moves) {
      event.preventDefault();
      const step = moves[event.key];
      const target = Number.isFinite(step) ? this.position + step : (step < 0 ? 0 : this.options.length - 1);
      this.select(target, true);
      return;
    }
    // A blank counts only inside a word being typed ("2-Methyl propan").
    const inWord = event.timeStamp - this.typedAt <= TYPE_AHEAD_PAUSE_MS;
    if (event.key.length === 1 && (event.key !== ' ' || inWord)) {
      event.preventDefault();
      this.typeAhead(event.key, event.timeStamp);
    }
  }

  // The window list's own search: a pause starts a new word, looked for
  // from the row after the current one; a longer word is looked for from
  // the current row; one letter typed again steps to the next name with it.
  typeAhead(key, now) {
    let skipCurrent = false;
    if (now - this.typedAt > TYPE_AHEAD_PAUSE_MS) {
      this.typed = key;
      skipCurrent = this.position >= 0;
    } else {
      this.typed += key;
    }
    this.typedAt = now;
    const sameLetter = this.typed.length > 1 && [...this.typed].every((c) => c === this.typed[0]);
    if (sameLetter) skipCurrent = true;
    const wanted = (sameLetter ? this.typed[0] : this.typed).toLocaleLowerCase('de-DE');
    const count = this.options.length;
    const start = Math.max(0, this.position) + (skipCurrent ? 1 : 0);
    for (let i = 0; i < count; i += 1) {
      const position = (start + i) % count;
      if (this.options[position].textContent.toLocaleLowerCase('de-DE').startsWith(wanted)) {
        this.select(position, true);
        return;
      }
    }
  }

  onClick(event) {
    const option = event.target.closest('.option');
    if (!option) return;
    this.element.focus({ preventScroll: true });
    this.select(Number(option.dataset.position), true);
  }

  // A name too long for the list shows whole as a tooltip.
  showWholeName(event) {
    const option = event.target.closest('.option');
    if (!option || option.title) return;
    if (option.scrollWidth > option.clientWidth) option.title = option.textContent;
  }
}
