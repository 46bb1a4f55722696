// The game's screen: the terminal widget, its text as large as the chosen size and as the room
// beside the map allows, the title drawn in its first drawing, and the keys the page keeps for
// itself (copying, and the way out to the page's controls).
import { Terminal } from './xterm.mjs';
import { PC_THEME, CONTRAST_THEME } from './themes.js';
import { contrastShown } from './choices.js';
import { GAME_FACTS } from './game_facts.js';
import { FONT_FAMILY, SMALLEST_FONT, likelySize, roomForScreen } from './first_screen.js';

const COLUMNS = GAME_FACTS.screenColumns;
const ROWS = GAME_FACTS.screenRows;

// How long the page waits for the first screen's paint at the most: a hidden tab paints nothing.
const TITLE_PAINT_LONGEST = 100;
// How long a busy machine may take to paint the widget's first drawing before the page goes on
// without it; the cover above it stays until then.
const TITLE_PAINT_BUSY_LONGEST = 2000;

export const themeFor = (choices) => (contrastShown(choices) ? CONTRAST_THEME : PC_THEME);

// The cursor blinks as a PC's does, unless the system asks for less motion.
const LESS_MOTION = matchMedia('(prefers-reduced-motion: reduce)');

// The screen in `element`, sized by `choices.fontSize`; `first()` gives the widget's first
// updates, drawn in its first drawing when `drawFirst` (those it gives once they are drawn,
// `drawn`: more may come while the widget takes them in).
export async function createScreen(element, choices, { first, drawFirst }) {
  const terminal = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    scrollback: 0,
    theme: themeFor(choices),
    fontFamily: FONT_FAMILY,
    fontSize: likelySize(choices.fontSize, roomForScreen(element, choices.fontSize)),
    cursorBlink: !LESS_MOTION.matches,
    drawBoldTextInBrightColors: false,
  });
  // Taken in before the widget opens, so that its first drawing is the title and no empty
  // screen is drawn and laid out first.
  const drawn = [];
  while (drawFirst && drawn.length < first().length) {
    const next = first()[drawn.length];
    await new Promise((taken) => terminal.write(next, taken));
    drawn.push(next);
  }
  // The page's HTML drew the same screen in the same place (first_screen.js): it holds the
  // place, over the widget, until the widget's first drawing is painted beneath it, and then
  // goes (in a tab the browser does not paint, once it does).
  const drawnBefore = () => document.getElementById('first-screen');
  // Settles once the widget has drawn its rows and the frame after is painted, however long a
  // busy machine takes to get there (a cover taken away sooner would show an empty screen for
  // a frame); a tab the browser does not paint settles soon, without waiting for a frame.
  const rendered = new Promise((done) => {
    const listening = terminal.onRender(() => {
      listening.dispose();
      done();
    });
  });
  terminal.open(element);
  const painted = new Promise((done) => {
    const unseen = document.hidden || element.hidden;
    setTimeout(done, unseen ? TITLE_PAINT_LONGEST : TITLE_PAINT_BUSY_LONGEST);
    rendered.then(() => requestAnimationFrame(() => setTimeout(done, 0)));
  });
  if (drawnBefore()) {
    // Taken by its id then: the first key's answer may have taken the title's place meanwhile.
    rendered.then(() => requestAnimationFrame(() => setTimeout(() => drawnBefore()?.remove(), 0)));
  }
  element.addEventListener('click', () => terminal.focus());
  // The widget keeps its drawn rows from a screen reader; its text box, where the keys go, is
  // named for what it is here: the game's lines are read from the log (web/reading.js).
  terminal.textarea.setAttribute('aria-label', 'Type to the game');
  terminal.textarea.setAttribute('aria-describedby', 'keys-note');
  keepPageKeys(terminal);

  // The screen as large as the chosen text size, and smaller where the window is too narrow
  // or, on a wide window with the map beside, too low to hold it without scrolling.
  // A fit in the same room at the same chosen size keeps the size it found: the map's panel
  // asks for a fit again just after the page's own while the page loads.
  let fitted = null;
  function fit() {
    if (element.hidden) return;
    const { width, height } = roomForScreen(element, choices.fontSize);
    const room = `${width} ${height} ${choices.fontSize}`;
    if (fitted && fitted.room === room && fitted.size === terminal.options.fontSize) return;
    let size = likelySize(choices.fontSize, { width, height });
    terminal.options.fontSize = size;
    for (let tries = 0; tries < 4; ++tries) {
      const screen = element.querySelector('.xterm-screen').getBoundingClientRect();
      const scale = Math.min(1, width / screen.width, height / screen.height);
      if (scale >= 1 || size <= SMALLEST_FONT) break;
      size = Math.max(SMALLEST_FONT, Math.min(size - 1, Math.floor(size * scale)));
      terminal.options.fontSize = size;
    }
    fitted = { room, size };
  }
  addEventListener('resize', fit);
  LESS_MOTION.addEventListener('change', () => {
    terminal.options.cursorBlink = !LESS_MOTION.matches;
  });
  return { terminal, painted, fit, drawn };
}

// Copying: Ctrl+C with text selected and Ctrl+Shift+C copy it, and the game goes on; Ctrl+C
// with nothing selected stays the break key. Shift+Tab, which the game has no use for,
// moves the keyboard to the page's controls.
function keepPageKeys(terminal) {
  terminal.attachCustomKeyEventHandler((event) => {
    if (event.key === 'Tab' && event.shiftKey) {
      // Nothing stands before the screen on the page: the way out leads to its controls.
      if (event.type === 'keydown') {
        event.preventDefault();
        document.querySelector('#controls button').focus();
      }
      return false;
    }
    const copyKey = event.ctrlKey && (event.key === 'c' || event.key === 'C');
    if (!copyKey || (!event.shiftKey && !terminal.hasSelection())) return true;
    if (event.type === 'keydown') {
      event.preventDefault();
      copy(terminal.getSelection().replace(/ +$/gm, '')); // the screen's blanks at line ends
    }
    return false;
  });
}

function copy(text) {
  if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
}
