// The reading view's text box and the bar of the keys a phone keyboard lacks: what the player
// types goes to the game as it is typed, so that a question's one key answers at once and the
// game edits the line as on its own screen; the box shows the line as the game has it. The
// keyboard stays in the box after Enter and after a tap on a bar, so that a phone's keyboard
// stays up.
import { lowered } from './bridge.js';
import { GAME_FACTS } from './game_facts.js';

const KEYS = { Tab: '\t', Up: '\x1b[A', Down: '\x1b[B', Escape: '\x1b', Enter: '\r' };
const BACKSPACE = '\x7f';
const BREAK_KEY = GAME_FACTS.breakKey;
const PROMPT = GAME_FACTS.prompt;

// `send` takes what the player types, `typingWaits` says whether typing waits for the game,
// `keysBack` hands the keyboard to where the view shown types, `shown` whether the view shows.
export function createTextBox({ send, typingWaits, keysBack, shown }) {
  const box = document.getElementById('reading-input');
  const form = document.getElementById('reading-form');
  const log = document.getElementById('reading-log');
  let typed = ''; // what the box held after the last input
  let atPrompt = false; // the game waits for a line, not for a question's key
  const listeners = [];

  const textBox = {
    // The box shows the line being edited at the prompt, as the game has it (after a recall
    // or a completion too); at a question it is empty, for the answer's one key.
    showLine(current) {
      if (typingWaits()) return; // the game has not seen all of the typing yet
      atPrompt = current.startsWith(PROMPT);
      const line = atPrompt ? current.slice(PROMPT.length) : '';
      if (box.value !== line) box.value = line;
      typed = line;
      listeners.forEach((listener) => listener(atPrompt ? line : null));
    },
    // Hears the line at each showing: the line at the prompt, or null at a question.
    hear(listener) {
      listeners.push(listener);
    },
    // The text typed at the end of the box's line, as if by the keyboard.
    type(text) {
      box.value += text;
      box.dispatchEvent(new Event('input'));
    },
    // The line as the box holds it, or null when the game asks a question.
    line() {
      return atPrompt ? box.value : null;
    },
    focus() {
      box.focus();
    },
    element: box,
  };

  function sendChange() {
    const now = lowered(box.value);
    if (now.startsWith(typed)) send(now.slice(typed.length));
    else if (typed.startsWith(now)) send(BACKSPACE.repeat(typed.length - now.length));
    else send(KEYS.Escape + now); // changed in the middle: the line typed again
    typed = now;
  }
  box.addEventListener('input', sendChange);
  box.addEventListener('keydown', (event) => {
    const key = { ArrowUp: KEYS.Up, ArrowDown: KEYS.Down, Escape: KEYS.Escape }[event.key];
    if (key && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      send(key);
    } else if (event.key === 'Tab' && !event.shiftKey) {
      event.preventDefault(); // Tab completes; Shift+Tab leaves the box as anywhere
      send(KEYS.Tab);
    } else if (event.ctrlKey && event.key === 'c' && box.selectionStart === box.selectionEnd) {
      event.preventDefault(); // nothing selected to copy: the break key
      send(BREAK_KEY);
    } else if (event.ctrlKey && !event.altKey && !event.metaKey && /^[uw]$/.test(event.key)) {
      // A terminal's line kill and word erase (Ctrl+W where the browser leaves it to the
      // page): the box loses what the game's line loses, the blanks after the last word too.
      event.preventDefault();
      box.value = event.key === 'u' ? '' : box.value.replace(/[^ ]* *$/, '');
      sendChange();
    }
  });
  // A key typed while the game's lines have the focus (the skip link leads there) is the
  // game's, and the keyboard goes back to where typing goes.
  log.addEventListener('keydown', (event) => {
    const typing = event.key.length === 1 || event.key === 'Enter';
    if (!typing || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    keysBack();
    if (!shown()) send(event.key === 'Enter' ? KEYS.Enter : event.key);
    else if (event.key === 'Enter') form.requestSubmit();
    else textBox.type(event.key);
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    send(KEYS.Enter);
    box.value = '';
    typed = '';
    box.focus();
  });
  for (const button of document.querySelectorAll('#key-bar button')) {
    button.addEventListener('click', () => {
      send(KEYS[button.dataset.key]);
      box.focus();
    });
  }
  keepFocusIn(document.getElementById('key-bar'));
  return textBox;
}

// A press on the bar's buttons leaves the keyboard in the box: a phone's keyboard would go
// down with the focus and come up again.
export function keepFocusIn(bar) {
  bar.addEventListener('mousedown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });
}
