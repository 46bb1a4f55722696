// The game's screen: the terminal widget, its text as large as the chosen size and as the room
// beside the map allows, the title drawn in its first drawing, and the keys the page keeps for
// itself (copying, and the way out to the page's controls).
import { Terminal } from './xterm.mjs';
import { PC_THEME, CONTRAST_THEME } from './themes.js';
import { contrastShown, NORMAL_FONT_SIZE } from './choices.js';
import { GAME_FACTS } from './game_facts.js';

const COLUMNS = GAME_FACTS.screenColumns;
const ROWS = GAME_FACTS.screenRows;

const SMALLEST_FONT = 6;
const MAP_BESIDE = 26 * 16 + 12; // the map's narrowest beside the screen, with the gap

// How long the page waits for the first screen's paint at the most: a hidden tab paints nothing.
const TITLE_PAINT_LONGEST = 100;

const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", monospace';

export const themeFor = (choices) => (contrastShown(choices) ? CONTRAST_THEME : PC_THEME);

// The cursor blinks as a PC's does, unless the system asks for less motion.
const LESS_MOTION = matchMedia('(prefers-reduced-motion: reduce)');

// The screen in `element`, sized by `choices.fontSize`; `first` is the widget's first update,
// drawn in its first drawing when `drawFirst`.
export async function createScreen(element, choices, { first, drawFirst }) {
  // The room the screen has: the window's width, and with the map beside its height too.
  function roomWith(mapBeside) {
    const main = document.querySelector('main');
    const width = main.clientWidth - 2 * 16 - 2 * 4 - 2 - (mapBeside ? MAP_BESIDE : 0);
    const height = mapBeside ? innerHeight - element.getBoundingClientRect().top - 120 : Infinity;
    return { width, height };
  }
  // At the normal text size and below, the screen gives way to the map beside it, so that the
  // whole page is in the window; at a larger size the player chose, the map gives way: where
  // the screen would not reach that size beside it, it goes below (the room lets the screen
  // grow, and the map wraps under it).
  function roomForScreen() {
    const mapBeside = !document.getElementById('map').hidden && innerWidth >= 1000;
    const beside = roomWith(mapBeside);
    if (!mapBeside || choices.fontSize <= NORMAL_FONT_SIZE) return beside;
    return likelySize(beside) >= choices.fontSize ? beside : roomWith(false);
  }
  // The largest text size up to the chosen one whose cells (80x25) the font's own measure puts
  // in the room, so that the widget lays its screen out at once at the size the fit comes to
  // (each change of its size costs a layout of the whole screen, 25 ms and more while the page
  // loads). The fit checks it against the screen itself.
  const measure = document.createElement('canvas').getContext('2d');
  function likelySize({ width, height }) {
    for (let size = choices.fontSize; size > SMALLEST_FONT; --size) {
      measure.font = `${size}px ${FONT_FAMILY}`;
      const cell = measure.measureText('W');
      const cellHeight = Math.floor(cell.fontBoundingBoxAscent + cell.fontBoundingBoxDescent);
      if (COLUMNS * cell.width - 1 <= width && ROWS * cellHeight <= height) return size;
    }
    return SMALLEST_FONT;
  }

  const terminal = new Terminal({
    cols: COLUMNS,
    rows: ROWS,
    scrollback: 0,
    theme: themeFor(choices),
    fontFamily: FONT_FAMILY,
    fontSize: likelySize(roomForScreen()),
    cursorBlink: !LESS_MOTION.matches,
    drawBoldTextInBrightColors: false,
  });
  // Taken in before the widget opens, so that its first drawing is the title and no empty
  // screen is drawn and laid out first.
  if (drawFirst) await new Promise((taken) => terminal.write(first, taken));
  terminal.open(element);
  // Settles once that drawing is painted (or soon after, in a tab the browser does not paint).
  const painted = new Promise((done) => {
    setTimeout(done, TITLE_PAINT_LONGEST);
    requestAnimationFrame(() => setTimeout(done, 0));
  });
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
    const { width, height } = roomForScreen();
    const room = `${width} ${height} ${choices.fontSize}`;
    if (fitted && fitted.room === room && fitted.size === terminal.options.fontSize) return;
    let size = likelySize({ width, height });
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
  return { terminal, painted, fit };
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
