// The first screen as the page's HTML carries it, before any script has come: publish.mjs
// draws the game's title in it cell for cell (first_screen_html.mjs), and this, inline at the
// end of index.html, sets it out as the page's script then will (the text size the widget
// will take, the player's colours, the reading view in the screen's place where it shows) and
// keeps the keys typed while nothing on the page has the keyboard, for the game. At the first
// of them it shows the game's answer to it (the screen and the lines after the title's, which
// publish.mjs puts in the #first-answer template), as the game will draw it. The widget is
// sized with the same measure (screen.js), so that it takes over in place with nothing moving.
import { loadChoices, contrastShown, NORMAL_FONT_SIZE } from './choices.js';
import { read, MAP_SHOWN } from './storage.js';
import { GAME_FACTS } from './game_facts.js';

const COLUMNS = GAME_FACTS.screenColumns;
const ROWS = GAME_FACTS.screenRows;
export const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", monospace';
export const SMALLEST_FONT = 6;
const MAP_BESIDE = 26 * 16 + 12; // the map's narrowest beside the screen, with the gap

// Narrower than this, the 80x25 screen could not be read: the reading view comes by default.
export const narrowWindow = () => matchMedia('(max-width: 519px)');

// Whether the reading view shows in place of the screen: the player's choice, else the window's.
export const readingShown = (choices) =>
  choices.reading !== null ? choices.reading : narrowWindow().matches;

// The room the screen in `element` has: the window's width, and with the map beside its height
// too.
function roomWith(element, mapBeside) {
  const main = document.querySelector('main');
  const width = main.clientWidth - 2 * 16 - 2 * 4 - 2 - (mapBeside ? MAP_BESIDE : 0);
  const height = mapBeside ? innerHeight - element.getBoundingClientRect().top - 120 : Infinity;
  return { width, height };
}
// At the normal text size and below, the screen gives way to the map beside it, so that the
// whole page is in the window; at a larger size the player chose (`chosen`), the map gives way:
// where the screen would not reach that size beside it, it goes below (the room lets the
// screen grow, and the map wraps under it).
export function roomForScreen(element, chosen) {
  const mapBeside = !document.getElementById('map').hidden && innerWidth >= 1000;
  const beside = roomWith(element, mapBeside);
  if (!mapBeside || chosen <= NORMAL_FONT_SIZE) return beside;
  return likelySize(chosen, beside) >= chosen ? beside : roomWith(element, false);
}

// The font's glyph at `size` as the widget measures it: its width, and its height (ascent and
// descent) in CSS pixels.
let measure = null;
function glyphOf(size) {
  measure = measure || document.createElement('canvas').getContext('2d');
  measure.font = `${size}px ${FONT_FAMILY}`;
  const glyph = measure.measureText('W');
  return { width: glyph.width, height: glyph.fontBoundingBoxAscent + glyph.fontBoundingBoxDescent };
}

// The largest text size up to the chosen one whose cells (80x25) the font's own measure puts
// in the room, so that the widget lays its screen out at once at the size the fit comes to
// (each change of its size costs a layout of the whole screen, 25 ms and more while the page
// loads). The fit checks it against the screen itself.
export function likelySize(chosen, { width, height }) {
  for (let size = chosen; size > SMALLEST_FONT; --size) {
    const glyph = glyphOf(size);
    if (COLUMNS * glyph.width - 1 <= width && ROWS * Math.floor(glyph.height) <= height)
      return size;
  }
  return SMALLEST_FONT;
}

// The screen's size at the text size as the widget's renderer lays it out: a cell's height in
// whole device pixels, the rows and the width of the columns rounded to CSS pixels.
function screenOf(size) {
  const glyph = glyphOf(size);
  const ratio = devicePixelRatio || 1;
  const height = Math.round((Math.ceil(glyph.height * ratio) * ROWS) / ratio);
  return { width: Math.round(COLUMNS * glyph.width), height, cellHeight: height / ROWS };
}

// What a key typed before the screen has the keyboard sends, as the widget would send it.
const SENT = {
  Enter: '\r',
  Backspace: '\x7f',
  Tab: '\t',
  Escape: '\x1b',
  ArrowUp: '\x1b[A',
  ArrowDown: '\x1b[B',
  ArrowRight: '\x1b[C',
  ArrowLeft: '\x1b[D',
};

// The game's answer to its first key, drawn where the title stands: the screen, until the
// widget's drawing has taken its place, and the reading view's lines, until the page's script
// has taken the log over (`withLines` false then).
function showAnswer(withLines) {
  const answer = document.getElementById('first-answer');
  const drawn = document.getElementById('first-screen');
  if (!answer) return;
  const [screen, lines] = answer.content.children;
  if (drawn) drawn.replaceWith(screen.cloneNode(true));
  if (withLines)
    document.getElementById('reading-log').replaceChildren(...lines.cloneNode(true).children);
}

// The first screen set out as the choices kept in the site storage have it, and the keys typed
// while nothing on the page has the keyboard kept, the first answered at once;
// `window.vellumoreFirstScreen.taken()` stops the keeping and gives them, in order.
export function setOutFirstScreen() {
  try {
    setOut();
  } finally {
    document.documentElement.classList.remove('setting-out');
  }
  keepKeys();
}

function setOut() {
  const choices = loadChoices();
  const terminal = document.getElementById('terminal');
  const reading = readingShown(choices);
  document.body.classList.toggle('contrast', contrastShown(choices));
  document.documentElement.style.setProperty('--reading-font', `${choices.fontSize}px`);
  document.getElementById('map').hidden = read(MAP_SHOWN) === 'hidden';
  terminal.hidden = reading;
  document.getElementById('reading').classList.toggle('behind-screen', !reading);
  if (!reading) {
    const size = likelySize(choices.fontSize, roomForScreen(terminal, choices.fontSize));
    const screen = screenOf(size);
    terminal.style.setProperty('--screen-font', `${size}px`);
    terminal.style.setProperty('--cell-height', `${screen.cellHeight}px`);
    terminal.style.setProperty('--screen-width', `${screen.width}px`);
    terminal.style.setProperty('--screen-height', `${screen.height}px`);
  }
}

function keepKeys() {
  const kept = [];
  let answered = false;
  let pageAnswers = null; // the page's own showing of the answer, once its script has come
  const keep = (event) => {
    const nowhere = event.target === document.body || event.target === document.documentElement;
    if (!nowhere || event.ctrlKey || event.altKey || event.metaKey) return;
    const sent = SENT[event.key] ?? ([...event.key].length === 1 ? event.key : null);
    if (sent === null) return;
    event.preventDefault();
    kept.push(sent);
    if (answered) return;
    answered = true;
    showAnswer(pageAnswers === null);
    if (pageAnswers) pageAnswers();
  };
  document.addEventListener('keydown', keep, true);
  // Those typed before this ran, kept from the start of the body (publish.mjs), come first.
  const early = window.vellumoreEarlyKeys;
  if (early) {
    removeEventListener('keydown', early.keep, true);
    early.keys.forEach(keep);
  }
  window.vellumoreFirstScreen = {
    taken() {
      document.removeEventListener('keydown', keep, true);
      return kept.splice(0);
    },
    // Whether the game's first key has been answered here.
    answered: () => answered,
    // The page's script shows the answer from now on (its widget and its reading view): `show`
    // is called at the first key, once the screen drawn here shows it.
    answerWith(show) {
      pageAnswers = show;
    },
  };
}
