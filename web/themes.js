// The terminal widget's colours, from the PC's sixteen as the game hands them over: in the
// order of the widget's ANSI palette, the game's light green on green for the screen, and the
// high contrast theme, where the game's green ground is the plain black (light green on black
// is 15.8:1, the grey of an error report on black 9.0:1).
import { GAME_FACTS } from './game_facts.js';

// The widget's names of the ANSI colours 0..7; 8..15 are the same, bright.
const ANSI_NAMES = ['black', 'red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];
const bright = (name) => `bright${name[0].toUpperCase()}${name.slice(1)}`;
const rgb = (pc) => GAME_FACTS.palette[pc].rgb;
const ansiName = (pc) => ANSI_NAMES[GAME_FACTS.ansiOfPc[pc]];

const palette = {};
GAME_FACTS.ansiOfPc.forEach((ansi, pc) => {
  palette[ANSI_NAMES[ansi]] = rgb(pc);
  palette[bright(ANSI_NAMES[ansi])] = rgb(pc + ANSI_NAMES.length);
});

function theme(foreground, background) {
  return {
    foreground,
    background,
    cursor: foreground,
    cursorAccent: background,
    selectionBackground: foreground,
    selectionForeground: background,
    ...palette,
  };
}

export const PC_THEME = theme(rgb(GAME_FACTS.gameForeground), rgb(GAME_FACTS.gameBackground));

const plain = rgb(GAME_FACTS.plainBackground);
export const CONTRAST_THEME = {
  ...theme(rgb(GAME_FACTS.gameForeground), plain),
  [ansiName(GAME_FACTS.gameBackground)]: plain,
};
