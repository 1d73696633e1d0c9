// "Eigene Verbindung": a field in the tool bar, always in reach and off the
// lists, where a name ("3-Methylhexan", "Butan-2-ol") or a formula string
// ("CH3-CH(Cl)-C#C-CH3") is typed; Enter draws it in the pane chosen beside
// the field, as a choice in that pane's list is drawn. A compound of the
// catalogue is selected in the list; any other is drawn from the core's
// formula string. What cannot be read is said below the field, in German
// and with its place, which the field marks; nothing else changes.

// The core counts a fault's place in characters; the field counts UTF-16
// units, two for a character beyond the first plane (an emoji).
function unitsBefore(text, characters) {
  let units = 0;
  let counted = 0;
  for (const character of text) {
    if (counted === characters) break;
    units += character.length;
    counted += 1;
  }
  return units;
}

export class OwnCompoundField {
  // onDraw(pane, row): draws the row ('upper' or 'lower' pane).
  constructor(catalogue, onDraw) {
    this.catalogue = catalogue;
    this.onDraw = onDraw;
    this.field = document.getElementById('own-field');
    this.pane = document.getElementById('own-pane');
    this.fault = document.getElementById('own-fault');
    this.field.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.isComposing) {
        event.preventDefault();
        this.draw();
      } else if (event.key === 'Escape') {
        this.showFault('');
      }
    });
    this.field.addEventListener('input', () => this.showFault(''));
  }

  draw() {
    const found = this.catalogue.typed(this.field.value);
    if (found.fault !== undefined) {
      this.showFault(found.fault);
      if (found.faultLength > 0) {
        const text = this.field.value;
        this.field.setSelectionRange(unitsBefore(text, found.faultStart),
          unitsBefore(text, found.faultStart + found.faultLength));
      }
      return;
    }
    this.showFault('');
    this.onDraw(this.pane.value, found.row);
  }

  showFault(text) {
    if (this.fault.textContent === text) return;
    this.fault.textContent = text;
    if (text) this.field.setAttribute('aria-invalid', 'true');
    else this.field.removeAttribute('aria-invalid');
  }
}
