// The reading view: the game's lines as real text, exactly the plain lines --plain prints,
// in a log with a heading at each room; below it a text box to type in (a phone's own
// keyboard comes up for it) and a bar of the keys a phone keyboard lacks. Behind the screen
// the log stays, out of sight, so that a screen reader has the game's text in either view.
//
// The game hands over its finished lines and the line it is writing now at each present
// (src/web/web_host.cpp). The line being written stands last in the log. The log itself is
// not announced: the announcer (web/announcer.js) tells a screen reader what the game said.

import { createAnnouncer } from './announcer.js';
import { lowered } from './bridge.js';

import { GAME_FACTS } from './game_facts.js';

const KEYS = { Tab: '\t', Up: '\x1b[A', Down: '\x1b[B', Escape: '\x1b', Enter: '\r' };
const BACKSPACE = '\x7f';
const BREAK_KEY = GAME_FACTS.breakKey;
const PROMPT = '>';

// `send` takes what the player types, `typingWaits` says whether typing waits for the game,
// `keysBack` hands the keyboard to where the view shown types (its box, or the screen).
export function createReadingView({ send, typingWaits, keysBack }) {
  const view = document.getElementById('reading');
  const log = document.getElementById('reading-log');
  const box = document.getElementById('reading-input');
  const form = document.getElementById('reading-form');
  const announcer = createAnnouncer(document.getElementById('said'));

  let writing = null; // the element of the line being written, if it has begun
  let heading = null; // the name of the room presented, until its line comes
  let typed = ''; // what the box held after the last input
  let shownBefore = null; // the lines shown before the game came, until it hands its own

  function lineElement(text) {
    const isHeading = heading !== null && text === heading;
    if (isHeading) heading = null;
    const element = document.createElement(isHeading ? 'h2' : 'p');
    element.className = 'line';
    element.textContent = text;
    return element;
  }

  // The box shows the line being edited at the prompt, as the game has it (after a recall
  // or a completion too); at a question it is empty, for the answer's one key.
  function showInBox(current) {
    if (typingWaits()) return; // the game has not seen all of the typing yet
    const line = current.startsWith(PROMPT) ? current.slice(PROMPT.length) : '';
    if (box.value !== line) box.value = line;
    typed = line;
  }

  const reading = {
    linesShown(finished, current) {
      // The game's first lines, when the view showed exactly those before it came, are not
      // added (and announced) again; any others take their place.
      const before = shownBefore;
      shownBefore = null;
      if (before && before.finished === finished && before.current === current) return;
      if (before) reading.clear();
      const atBottom = log.scrollTop + log.clientHeight >= log.scrollHeight - 4;
      const lines = finished === '' ? [] : finished.slice(0, -1).split('\n');
      if (lines.length > 0) {
        const turn = document.createDocumentFragment();
        lines.forEach((text, i) => {
          if (i === 0 && writing) {
            writing.textContent = text;
            writing = null;
          } else {
            turn.appendChild(lineElement(text));
          }
        });
        log.appendChild(turn);
      }
      if (current !== '') {
        if (!writing) writing = log.appendChild(lineElement(current));
        else writing.textContent = current;
      } else if (writing) {
        writing.remove();
        writing = null;
      }
      if (atBottom) log.scrollTop = log.scrollHeight;
      announcer.update(lines, current);
      showInBox(current);
    },
    // The game's first lines, shown before it has come.
    showBefore(finished, current) {
      reading.linesShown(finished, current);
      shownBefore = { finished, current };
    },
    // The line of this name that comes next is a room's heading.
    expectHeading(name) {
      heading = name;
    },
    // A new run: the log of the run before goes.
    clear() {
      log.replaceChildren();
      announcer.clear();
      writing = null;
      heading = null;
    },
    // Every line the view shows, the one being written included.
    lines() {
      return [...log.children].map((line) => line.textContent);
    },
    announcer,
    // Whether the view shows, or stands out of sight behind the screen. Shown after lines came
    // out of sight (a log out of sight does not scroll), it starts at the newest, and so follows
    // the game from there.
    show(shown) {
      const appears = shown && !reading.shown();
      view.classList.toggle('behind-screen', !shown);
      log.tabIndex = shown ? 0 : -1; // the skip link still reaches it
      if (appears) log.scrollTop = log.scrollHeight;
    },
    shown() {
      return !view.classList.contains('behind-screen');
    },
    focus() {
      box.focus();
    },
  };

  // What the player types into the box goes to the game as it is typed, so that a question's
  // one key answers at once and the game edits the line as on its own screen.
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
    if (!reading.shown()) {
      send(event.key === 'Enter' ? KEYS.Enter : event.key);
    } else if (event.key === 'Enter') {
      form.requestSubmit();
    } else {
      box.value += event.key;
      box.dispatchEvent(new Event('input'));
    }
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    send(KEYS.Enter);
    box.value = '';
    typed = '';
  });
  for (const button of document.querySelectorAll('#key-bar button')) {
    button.addEventListener('click', () => {
      send(KEYS[button.dataset.key]);
      box.focus();
    });
  }
  return reading;
}
