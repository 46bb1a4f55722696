// What a screen reader is told as the game writes: each update of the game's lines (one at
// each wait of the game, for a key or in a pause) becomes at most one addition to a live
// region, with what the game wrote since the last one. Never the player's own typing (the
// echo at the prompt or after a question, unless the player asked to hear the commands read
// back), never a lone prompt (the fight's separators, the prompt waiting for a command).
// The turns said are kept, for "Say again" and the way back through earlier turns.

import { GAME_FACTS } from './game_facts.js';

const PROMPT = GAME_FACTS.prompt;
const TURNS_KEPT = 200;

// A line that waits for the player's answer: the prompt, or a question. What is added to it
// afterwards is the player's echo.
const asks = (line) => line.startsWith(PROMPT) || /\?\s*$/.test(line);

export function createAnnouncer(region) {
  let current = null; // the line being written at the last update: { text, said, asking }
  let turns = [{ answer: '', lines: [] }];
  let readBack = false;

  function add(text) {
    const addition = document.createElement('p');
    addition.textContent = text;
    region.appendChild(addition);
    // A screen reader takes an addition's text as it comes: the one before it can go, so that
    // reading the page meets the game's lines in the log alone, and the last said once more.
    while (region.children.length > 1) region.firstElementChild.remove();
  }
  const turn = () => turns[turns.length - 1];
  function beginTurn(answer) {
    turns.push({ answer, lines: [] });
    if (turns.length > TURNS_KEPT) turns = turns.slice(-TURNS_KEPT);
  }

  const announcer = {
    // The game's update: the lines finished since the last (the first continues the line
    // being written then) and the line being written now.
    // `quiet`: the lines are taken as said, and nothing is announced (a whole game caught up
    // with at once, which the page says in a line of its own).
    update(finished, writing, quiet = false) {
      const said = [];
      const tell = (text) => {
        if (text.trim() === '' || text === PROMPT) return;
        said.push(text);
        turn().lines.push(text);
      };
      finished.forEach((line, i) => {
        if (i > 0 || current === null) {
          tell(line);
          return;
        }
        const added = line.slice(current.said);
        if (current.asking) {
          // The player's answer: a new turn begins with it.
          const answer = added.trim();
          beginTurn(answer);
          if (readBack && answer !== '') said.push(answer);
        } else {
          tell(added);
        }
        current = null;
      });
      if (writing === '') {
        current = null;
      } else if (current === null) {
        current = { text: writing, said: 0, asking: asks(writing) };
        if (writing.startsWith(PROMPT)) current.said = PROMPT.length;
        else {
          tell(writing);
          current.said = writing.length;
        }
      } else if (!current.asking) {
        tell(writing.slice(current.said));
        current = { text: writing, said: writing.length, asking: asks(writing) };
      }
      if (said.length > 0 && !quiet) add(said.join('\n'));
    },
    // A new run: nothing of the last one is said again.
    clear() {
      current = null;
      turns = [{ answer: '', lines: [] }];
    },
    setReadBack(on) {
      readBack = on;
    },
    // The turns kept, the oldest first: what the player answered (the command typed, the key
    // of a question; nothing for the first), and the lines the game said to it.
    turns() {
      return turns.filter((each) => each.lines.length > 0 || each.answer !== '');
    },
    // Says the newest turn's lines, as they were said when it came.
    sayLastTurn() {
      const said = turns.filter((each) => each.lines.length > 0);
      if (said.length > 0) add(said[said.length - 1].lines.join('\n'));
    },
    // Says the text again (as one addition, whatever was said before).
    say(text) {
      add(text);
    },
  };
  return announcer;
}
