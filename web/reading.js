// The reading view: the game's lines as real text, exactly the plain lines --plain prints,
// in a log with a heading at each room; below it a text box to type in (a phone's own
// keyboard comes up for it) and a bar of the keys a phone keyboard lacks (web/reading_box.js).
// Behind the screen the log stays, out of sight, so that a screen reader has the game's text
// in either view.
//
// The game hands over its finished lines and the line it is writing now at each present
// (src/web/web_host.cpp). The line being written stands last in the log. The log itself is
// not announced: the announcer (web/announcer.js) tells a screen reader what the game said.

import { createAnnouncer } from './announcer.js';
import { createTextBox } from './reading_box.js';

// `send` takes what the player types, `typingWaits` says whether typing waits for the game,
// `keysBack` hands the keyboard to where the view shown types (its box, or the screen).
export function createReadingView({ send, typingWaits, keysBack }) {
  const view = document.getElementById('reading');
  const log = document.getElementById('reading-log');
  const announcer = createAnnouncer(document.getElementById('said'));

  let writing = null; // the element of the line being written, if it has begun
  // The rooms presented, until their lines come: `headings` of them in order, those before
  // `headingsFrom` passed; each name's places among them, with the first not yet passed.
  let headings = 0;
  let headingsFrom = 0;
  let headingPlaces = new Map();
  // The updates of the lines shown before the game came (the title's, and the answer's to the
  // first key), until it hands the same; and those of them it has handed since.
  let shownAhead = [];
  let caughtUp = [];
  const same = (update, finished, current) =>
    update.finished === finished && update.current === current;

  function forgetHeadings() {
    headings = 0;
    headingsFrom = 0;
    headingPlaces = new Map();
  }
  // Whether the line is the heading of a room presented, the first of that name still to come
  // (those before it are passed). A run that catches up presents thousands of rooms before it
  // hands over their lines: each line looks up its own name, not the whole list.
  function isHeadingLine(text) {
    const places = headingPlaces.get(text);
    if (!places) return false;
    while (places.next < places.at.length && places.at[places.next] < headingsFrom) ++places.next;
    if (places.next === places.at.length) return false;
    headingsFrom = places.at[places.next] + 1;
    places.next += 1;
    if (headingsFrom === headings) forgetHeadings();
    return true;
  }

  function lineElement(text) {
    const isHeading = isHeadingLine(text);
    const element = document.createElement(isHeading ? 'h2' : 'p');
    element.className = 'line';
    element.textContent = text;
    return element;
  }

  // The game's update of its lines: those finished since the last (the first continues the
  // line being written then) and the line being written now; `quiet`, added and not announced;
  // `told`, what the announcer was told already, not told it again.
  function show(finished, current, { quiet = false, told = false } = {}) {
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
    if (!told) announcer.update(lines, current, quiet);
    box.showLine(current);
  }

  const reading = {
    // `quiet`: added, not announced.
    linesShown(finished, current, quiet = false) {
      // The game's first lines, when the view showed exactly those before it came, are not
      // added (and announced) again.
      if (shownAhead.length > 0 && same(shownAhead[0], finished, current)) {
        caughtUp.push(shownAhead.shift());
        return;
      }
      // Any others take the place of those shown ahead of the game: the view shows what the
      // game handed before these once more, and then these. What was said of those shown
      // ahead stays said: these follow it as they follow the screen the player saw.
      if (shownAhead.length > 0) {
        log.replaceChildren(); // the rooms' headings already expected stay so
        writing = null;
        for (const update of caughtUp) show(update.finished, update.current, { told: true });
      }
      shownAhead = [];
      caughtUp = [];
      show(finished, current, { quiet });
    },
    // The game's lines, shown before it has come: the title's first (`first`, the log made
    // anew), then each update after it given.
    showBefore(finished, current, { first = false } = {}) {
      // The page's HTML holds the same lines already (web/first_screen_html.mjs): made again
      // here, they stand as they stood.
      if (first) {
        log.replaceChildren();
        writing = null;
        shownAhead = [];
        caughtUp = [];
      }
      show(finished, current);
      shownAhead.push({ finished, current });
    },
    // The line of this name that comes next is a room's heading.
    expectHeading(name) {
      const places = headingPlaces.get(name) || { at: [], next: 0 };
      places.at.push(headings);
      headings += 1;
      headingPlaces.set(name, places);
    },
    // A new run: the log of the run before goes.
    clear() {
      log.replaceChildren();
      announcer.clear();
      writing = null;
      forgetHeadings();
    },
    // The lines of a whole game at once (one resumed, or stepped to): added, not announced.
    catchUp(finished, current) {
      const live = log.getAttribute('aria-live');
      log.setAttribute('aria-live', 'off');
      reading.linesShown(finished, current, true);
      setTimeout(() => {
        if (live === null) log.removeAttribute('aria-live');
        else log.setAttribute('aria-live', live);
      }, 0);
    },
    // A replay jumps to a command (a step back, a link to a moment): the lines shown go, and
    // once it stands there the game's lines up to there come, its last turn said, as a turn
    // played is.
    startOver() {
      reading.clear();
    },
    steppedTo(finished, current) {
      shownAhead = [];
      caughtUp = [];
      reading.catchUp(finished, current);
      announcer.sayLastTurn();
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
  const box = createTextBox({ send, typingWaits, keysBack, shown: reading.shown });
  reading.box = box;

  return reading;
}
