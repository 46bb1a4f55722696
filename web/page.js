// The page around the game: the terminal widget sized to the window, the reading view, the
// saved-game buttons, the player's choices, copying, and the end of a run.
import { Terminal } from './xterm.mjs';
import { createBridge } from './bridge.js';
import { createReadingView } from './reading.js';
import { loadChoices, keepChoices } from './choices.js';
import { PC_THEME, CONTRAST_THEME } from './themes.js';
import { read, SAVED_GAME } from './storage.js';

// Narrower than this, the 80x25 screen could not be read: the reading view comes by default.
const NARROWEST_SCREEN = 520;
const SMALLEST_FONT = 6;
const MAP_BESIDE = 26 * 16 + 12; // the map's narrowest beside the screen, with the gap

// How long the page waits for the first screen's paint at the most: a hidden tab paints nothing.
const TITLE_PAINT_LONGEST = 100;

const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", monospace';

// `first` is the game's title as it first shows it, before the game itself has come: the
// widget's update (`screen`), drawn in its first drawing, and the reading view's lines
// (`lines`, finished and current).
export async function createPage(first) {
  const choices = loadChoices();
  const element = document.getElementById('terminal');
  // Until the player chooses, the reading view follows the window's width.
  const narrow = matchMedia(`(max-width: ${NARROWEST_SCREEN - 1}px)`);
  function readingShown() {
    return choices.reading !== null ? choices.reading : narrow.matches;
  }

  // The room the screen has: the window's width, and with the map beside its height too.
  function roomForScreen() {
    const mapBeside = !document.getElementById('map').hidden && innerWidth >= 1000;
    const main = document.querySelector('main');
    const width = main.clientWidth - 2 * 16 - 2 * 4 - 2 - (mapBeside ? MAP_BESIDE : 0);
    const height = mapBeside ? innerHeight - element.getBoundingClientRect().top - 120 : Infinity;
    return { width, height };
  }
  // The largest text size up to the chosen one whose 80x25 cells the font's own measure puts
  // in the room, so that the widget lays its screen out at once at the size the fit comes to
  // (each change of its size costs a layout of the whole screen, 25 ms and more while the page
  // loads). The fit checks it against the screen itself.
  const measure = document.createElement('canvas').getContext('2d');
  function likelySize({ width, height }) {
    for (let size = choices.fontSize; size > SMALLEST_FONT; --size) {
      measure.font = `${size}px ${FONT_FAMILY}`;
      const cell = measure.measureText('W');
      const cellHeight = Math.floor(cell.fontBoundingBoxAscent + cell.fontBoundingBoxDescent);
      if (80 * cell.width - 1 <= width && 25 * cellHeight <= height) return size;
    }
    return SMALLEST_FONT;
  }

  const terminal = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    theme: choices.contrast ? CONTRAST_THEME : PC_THEME,
    fontFamily: FONT_FAMILY,
    fontSize: likelySize(roomForScreen()),
    cursorBlink: false,
    drawBoldTextInBrightColors: false,
  });
  // Taken in before the widget opens, so that its first drawing is the title and no empty
  // screen is drawn and laid out first. Behind the reading view the screen waits for the game:
  // rows drawn while it is hidden would be laid out without the font's measure.
  const drawFirst = !readingShown();
  if (drawFirst) await new Promise((taken) => terminal.write(first.screen, taken));
  terminal.open(element);
  // Settles once that drawing is painted (or soon after, in a tab the browser does not paint).
  const painted = new Promise((done) => {
    setTimeout(done, TITLE_PAINT_LONGEST);
    requestAnimationFrame(() => setTimeout(done, 0));
  });
  element.addEventListener('click', () => terminal.focus());

  const keys = createBridge(terminal);
  if (drawFirst) keys.drawnBefore(first.screen);
  terminal.onData(keys.arrive);
  const reading = createReadingView({ send: keys.arrive, typingWaits: keys.waiting });
  reading.showBefore(first.lines.finished, first.lines.current);

  const status = document.getElementById('status');
  const ended = document.getElementById('ended');
  const say = (text) => {
    status.textContent = text;
  };

  const page = { terminal, reading, runs: 0, running: false, game: null, uploads: 0 };
  window.vellumorePage = page;

  // Copying: Ctrl+C with text selected and Ctrl+Shift+C copy it, and the game goes on; Ctrl+C
  // with nothing selected stays the break key. Shift+Tab, which the game has no use for,
  // moves the keyboard to the page's controls.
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
  function copy(text) {
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  // The screen as large as the chosen text size, and smaller where the window is too narrow
  // or, on a wide window with the map beside, too low to hold it without scrolling.
  // A fit in the same room at the same chosen size keeps the size it found: the map's panel
  // asks for a fit again just after the page's own while the page loads.
  let fitted = null;
  function fitScreen() {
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
  addEventListener('resize', fitScreen);
  narrow.addEventListener('change', () => applyChoices());

  function applyChoices() {
    const shown = readingShown();
    readingSwitch.checked = shown;
    contrastSwitch.checked = choices.contrast;
    fontSize.value = String(choices.fontSize);
    document.body.classList.toggle('contrast', choices.contrast);
    document.documentElement.style.setProperty('--reading-font', `${choices.fontSize}px`);
    terminal.options.theme = choices.contrast ? CONTRAST_THEME : PC_THEME;
    // Rows the widget drew while its screen was hidden had no measure of the font's glyphs:
    // drawn again as it shows.
    const shows = element.hidden && !shown;
    element.hidden = shown;
    if (shows) terminal.refresh(0, terminal.rows - 1);
    reading.show(shown);
    fitScreen();
  }
  function giveBackKeys() {
    if (readingShown()) reading.focus();
    else terminal.focus();
  }
  function choose(change) {
    Object.assign(choices, change);
    keepChoices(choices);
    applyChoices();
    giveBackKeys();
  }
  const readingSwitch = document.getElementById('reading-switch');
  const contrastSwitch = document.getElementById('contrast-switch');
  const fontSize = document.getElementById('font-size');
  readingSwitch.addEventListener('change', () => choose({ reading: readingSwitch.checked }));
  contrastSwitch.addEventListener('change', () => choose({ contrast: contrastSwitch.checked }));
  fontSize.addEventListener('change', () => choose({ fontSize: Number(fontSize.value) }));
  applyChoices();
  // The keys go to the screen once it is painted: taken before, the focus would cost its
  // first drawing a layout of its own.
  painted.then(giveBackKeys);

  const endedText = document.getElementById('ended-text');
  const playAgain = document.getElementById('play-again');
  const reload = document.getElementById('reload');

  async function play() {
    // Keys typed after a run has ended were meant for no game: a new run starts without them,
    // as the terminal game's next start would. Those typed while the page loads are kept.
    if (page.runs > 0) keys.forget();
    ended.hidden = true;
    say('');
    page.running = true;
    page.runs += 1;
    if (page.runs > 1) {
      terminal.reset();
      reading.clear();
    }
    giveBackKeys();
    const constants = page.game.constants();
    let exitStatus = constants.statusFailure;
    let gaveUp = null;
    try {
      exitStatus = await page.game.ccall('vellumore_play', 'number', [], [], { async: true });
    } catch (failure) {
      gaveUp = failure;
    }
    page.running = false;
    page.exitStatus = exitStatus;
    // A runtime that gave up (out of memory, say) cannot run the game again: only a reload
    // gives a new one. A fatal report is said again beside the button, so that it is read.
    const report = reading.lines().findLast((line) => /^Error \d+ at pgm-ctr: \d+/.test(line));
    if (gaveUp) {
      endedText.textContent = `The game stopped: ${gaveUp}. Reload the page to play on; the saved game is kept.`;
    } else if (exitStatus === constants.statusFatalError && report) {
      endedText.textContent = `The game has ended: ${report}.`;
    } else {
      endedText.textContent = 'The game has ended.';
    }
    playAgain.hidden = gaveUp !== null;
    reload.hidden = gaveUp === null;
    ended.hidden = false;
    (gaveUp ? reload : playAgain).focus();
  }
  let run = null; // the run that plays, or played last
  playAgain.addEventListener('click', () => {
    run = play();
  });
  reload.addEventListener('click', () => location.reload());

  // A file the page made for the player, handed to the browser's download under its name.
  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000); // once the download has begun
  }
  const textFile = (text) => new Blob([text], { type: 'text/plain;charset=utf-8' });

  // Until the game's files have come, the buttons that need the game say why they wait.
  let loadFailed = false;
  const withoutGame = () =>
    loadFailed
      ? 'The game could not be loaded: reload the page to try again.'
      : 'The game is still loading: try again in a moment.';
  document.getElementById('download').addEventListener('click', () => {
    if (!page.game) {
      say(withoutGame());
      return;
    }
    const bytes = page.game.savedGame();
    if (!bytes) {
      say('There is no saved game yet: type save in the game first.');
      return;
    }
    download(new Blob([bytes], { type: 'application/octet-stream' }), 'game.sav');
    say('');
  });

  const uploadFile = document.getElementById('upload-file');
  document.getElementById('upload').addEventListener('click', () => uploadFile.click());
  uploadFile.addEventListener('change', async () => {
    const file = uploadFile.files[0];
    uploadFile.value = '';
    if (!file) return;
    say(page.game ? await upload(file) : withoutGame());
    page.uploads += 1; // answered
    giveBackKeys();
  });

  // What became of an upload, in words.
  async function upload(file) {
    const constants = page.game.constants();
    // A byte past the largest file a load reads is enough to refuse a larger one: the rest
    // is never read, however large the file.
    let bytes = null;
    try {
      bytes = new Uint8Array(await file.slice(0, constants.saveFileLargest + 1).arrayBuffer());
    } catch (unreadable) {
      return `Upload refused: the file could not be read (${unreadable.name}). The saved game kept here is unchanged.`;
    }
    const refusal = page.game.refusalOfSavedGame(bytes);
    if (refusal) {
      return `Upload refused: the game would not load it (Error ${refusal.errorNumber} at pgm-ctr: ${refusal.position}). The saved game kept here is unchanged.`;
    }
    if (
      read(SAVED_GAME) !== null &&
      !confirm('Replace the saved game kept in this browser with the file?')
    ) {
      return 'Upload left: the saved game kept here is unchanged.';
    }
    const failure = page.game.offerSavedGame(bytes);
    if (failure) {
      return `Upload refused: the browser would not keep it (Error ${failure.errorNumber} at pgm-ctr: ${failure.position}). The saved game kept here is unchanged.`;
    }
    const atLoadQuestion = page.running && reading.lines().at(-1) === constants.loadQuestion;
    if (atLoadQuestion) {
      keys.arrive('y');
      return 'Saved game uploaded: it loads now.';
    }
    return 'Saved game uploaded: it loads at the next y to "Are you playing a saved game (y/n)?".';
  }

  return {
    reading,
    giveBackKeys,
    // The first screen is painted: nothing the game brings can delay that paint any more.
    painted,
    // The game's files did not come (offline before the page was ever kept, say).
    couldNotLoad(failure) {
      loadFailed = true;
      endedText.textContent = `The game could not be loaded: ${failure}. Reload the page to try again; the saved game is kept.`;
      playAgain.hidden = true;
      reload.hidden = false;
      ended.hidden = false;
    },
    // Something happened in the game: the page's last message is old news.
    gameEvent() {
      say('');
    },
    // The map was shown or hidden: the screen may have more room, or less.
    layoutChanged: fitScreen,
    // The game is ready: its host gets the bridge and the reading view, and the first run starts.
    attach(game) {
      keys.setBound(game.constants().typeAheadMax);
      game.vellumoreTerminal = keys.bridge;
      game.vellumoreReading = reading;
      page.game = game;
      run = play();
    },
    say,
    // The text as a plain text file of that name, downloaded.
    downloadText(text, name) {
      download(textFile(text), name);
    },
    // A new run at once: the one that plays ends first, as at the break key.
    async playAnew() {
      if (page.running) {
        keys.arrive('\x03');
        await run;
      }
      run = play();
    },
  };
}
