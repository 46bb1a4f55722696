// The bridge the game's host talks through (src/web/web_host.hpp): the screen's updates go to
// the terminal widget, and what the keys and pastes send waits here until the game takes it.
// What waits is bounded as a keyboard's buffer is: past the bound typing is lost, so a paste
// of any size costs the same memory; the break key alone is never lost.

import { GAME_FACTS } from './game_facts.js';

const BREAK_KEY = GAME_FACTS.breakKey;

// At most `room` UTF-16 units of the text, never half of a character.
function cutToFit(text, room) {
  if (text.length <= room) return text;
  const cut = room > 0 && /[\uD800-\uDBFF]/.test(text[room - 1]) ? room - 1 : room;
  return text.slice(0, Math.max(0, cut));
}

// The text with its capitals lowered, the keys' escape sequences (the arrows' "\x1b[A", an Alt
// key's "\x1bA") left as they are.
export const lowered = (text) =>
  text.replace(/\x1b(\[[0-9;?]*)?[\s\S]|[A-Z]+/g, (part) =>
    part.startsWith('\x1b') ? part : part.toLowerCase(),
  );

export function createBridge(terminal) {
  let input = '';
  let largest = Infinity; // the game's type-ahead bound, once the game is there
  let wake = null;
  // What the widget was sent before the game came (the title, and the answer to the first key),
  // until the game writes the same; and what of it the game has written since.
  let drawnAhead = [];
  let caughtUp = [];
  let written = false;

  const bridge = {
    write(text) {
      written = true;
      // The game's first screens, when the page drew exactly those before it came, are not
      // parsed and drawn over again.
      if (drawnAhead.length > 0 && text === drawnAhead[0]) {
        caughtUp.push(drawnAhead.shift());
        return;
      }
      // The game went another way (a second key typed ahead, a kept game resumed): the widget
      // shows what the game drew before this once more (the first of it the whole screen),
      // and then this.
      const behind = drawnAhead.length > 0 ? caughtUp.join('') : '';
      drawnAhead = [];
      caughtUp = [];
      terminal.write(behind + text);
    },
    takeInput() {
      const taken = input;
      input = '';
      return taken;
    },
    // Settles when input comes, or after the milliseconds (-1: no end).
    waitForInput(milliseconds) {
      if (input) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        wake = () => {
          wake = null;
          clearTimeout(timer);
          resolve();
        };
        if (milliseconds >= 0) timer = setTimeout(wake, milliseconds);
      });
    },
  };

  return {
    bridge,
    // What the widget sends for the keys and pastes.
    arrive(data) {
      if (data === BREAK_KEY && !input.endsWith(BREAK_KEY) && input.length >= largest) {
        input += data;
      } else {
        input += cutToFit(data, largest - input.length);
      }
      if (wake) wake();
    },
    // Whether typing waits that the game has not taken yet.
    waiting() {
      return input !== '';
    },
    forget() {
      input = '';
    },
    // The widget shows these updates already, sent before the game came, the first of them the
    // whole screen: added to those sent before; none, to forget them.
    drawnBefore(...texts) {
      if (texts.length === 0) {
        drawnAhead = [];
        caughtUp = [];
      }
      drawnAhead.push(...texts);
    },
    // Whether the game has written to the screen (or been found to have drawn what it showed).
    gameWrote: () => written,
    setBound(characters) {
      largest = characters;
      input = cutToFit(input, largest);
    },
  };
}
