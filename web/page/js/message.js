// Short messages at the bottom of the page, read out politely; each stays
// until the next or for a while.

const SHOWN_MS = 10_000;
let hideTimer;

export function showMessage(text) {
  const message = document.getElementById('message');
  message.textContent = text;
  message.hidden = false;
  clearTimeout(hideTimer);
  hideTimer = setTimeout(() => { message.hidden = true; }, SHOWN_MS);
}
