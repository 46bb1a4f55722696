// Typing with a phone's keyboard in the reading view: a bar of the words Tab would complete
// here, above the text box, a tap on one putting it in the box; a tap on a word of the game's
// lines putting that word in the box; and, while the keyboard covers part of the window, the
// game's last line and the box kept in view above it (the visual viewport).
import { gameText } from './game_text.js';
import { keepFocusIn } from './reading_box.js';

const LOWEST_LOG = 80; // pixels: three lines or so, however little room the keyboard leaves

export function offerPhoneTyping(page) {
  const bar = document.getElementById('word-bar');
  const log = document.getElementById('reading-log');
  const view = document.getElementById('reading');
  const box = page.reading.box;
  let game = null;
  let shownFor = null; // the line the bar shows the words of

  // The game's words for the line (src/web/word_bar.hpp), called straight: ccall would give a
  // promise while the game waits.
  function wordsFitting(line) {
    const bytes = new TextEncoder().encode(line);
    const at = game._malloc(bytes.length + 1);
    try {
      game.HEAPU8.set(bytes, at);
      game.HEAPU8[at + bytes.length] = 0;
      return gameText(game, game._vellumore_words_fitting(at)).split('\n').slice(0, -1);
    } finally {
      game._free(at);
    }
  }
  // The bar at the prompt shows the words that fit the line; at a question it has none.
  function showWords(line) {
    if (line === shownFor || !game) return;
    shownFor = line;
    const words = line === null ? [] : wordsFitting(line);
    const typing = line === null ? '' : line.slice(line.lastIndexOf(' ') + 1);
    bar.replaceChildren(
      ...words.map((word) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1; // for the finger: the keyboard has Tab
        button.textContent = word.trim();
        button.addEventListener('click', () => {
          box.type(word.slice(typing.length));
          box.focus();
        });
        return button;
      }),
    );
    bar.hidden = words.length === 0;
  }
  page.hear('game', (loaded) => {
    game = loaded;
    showWords(box.line());
  });
  box.hear(showWords);
  keepFocusIn(bar);

  // A tap on a word of the lines, at the prompt: the word is typed after what the box holds.
  // The tap leaves the keyboard in the box (the log would take the focus, and the keyboard
  // go down); a finger's swipe scrolls the log as before.
  let touched = false;
  log.addEventListener('pointerdown', (event) => {
    touched = event.pointerType === 'touch';
    if (touched && page.reading.shown()) event.preventDefault();
  });
  log.addEventListener('click', (event) => {
    const line = box.line();
    if (!touched || !page.reading.shown() || line === null) return;
    const word = wordAt(event.clientX, event.clientY);
    if (!word) return;
    box.type((line === '' || line.endsWith(' ') ? '' : ' ') + word);
    box.focus();
  });

  // The keyboard up (the visual viewport lower than the window): the log as tall as the room
  // above the keyboard leaves, the view's bottom at the keyboard's top, the last line shown.
  const viewport = window.visualViewport;
  function keepLastLineInView() {
    if (!page.reading.shown()) return;
    const covered =
      viewport.height < document.documentElement.clientHeight - 1 &&
      viewport.scale < 1.01 && // a pinch's zoom is no keyboard
      document.activeElement === box.element;
    if (!covered) {
      log.style.height = '';
      return;
    }
    const others = view.getBoundingClientRect().height - log.getBoundingClientRect().height;
    log.style.height = `${Math.max(LOWEST_LOG, Math.floor(viewport.height - others))}px`;
    scrollBy(0, view.getBoundingClientRect().bottom - (viewport.offsetTop + viewport.height));
    log.scrollTop = log.scrollHeight;
  }
  if (viewport) {
    viewport.addEventListener('resize', keepLastLineInView);
    box.element.addEventListener('blur', () => setTimeout(keepLastLineInView, 0));
  }
}

// The word under the point, in lower case, or null where there is none.
function wordAt(x, y) {
  let node = null;
  let offset = 0;
  if (document.caretPositionFromPoint) {
    const position = document.caretPositionFromPoint(x, y);
    if (position) [node, offset] = [position.offsetNode, position.offset];
  } else if (document.caretRangeFromPoint) {
    const range = document.caretRangeFromPoint(x, y);
    if (range) [node, offset] = [range.startContainer, range.startOffset];
  }
  if (!node || node.nodeType !== Node.TEXT_NODE) return null;
  const text = node.data;
  let start = offset;
  let end = offset;
  while (start > 0 && /[a-z]/i.test(text[start - 1])) --start;
  while (end < text.length && /[a-z]/i.test(text[end])) ++end;
  return start < end ? text.slice(start, end).toLowerCase() : null;
}
