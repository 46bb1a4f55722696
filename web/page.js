// The page around the game: the terminal widget, the bridge the game's host talks through,
// the saved-game buttons, the screen reader switch and the end of a run.
import { Terminal } from './xterm.mjs';
import { createBridge } from './bridge.js';

// The PC's sixteen colours in the order of the widget's ANSI palette.
const PC_THEME = {
  foreground: '#55ff55',
  background: '#00aa00',
  cursor: '#55ff55',
  cursorAccent: '#00aa00',
  selectionBackground: '#55ff55',
  selectionForeground: '#00aa00',
  black: '#000000',
  red: '#aa0000',
  green: '#00aa00',
  yellow: '#aa5500',
  blue: '#0000aa',
  magenta: '#aa00aa',
  cyan: '#00aaaa',
  white: '#aaaaaa',
  brightBlack: '#555555',
  brightRed: '#ff5555',
  brightGreen: '#55ff55',
  brightYellow: '#ffff55',
  brightBlue: '#5555ff',
  brightMagenta: '#ff55ff',
  brightCyan: '#55ffff',
  brightWhite: '#ffffff',
};

export function createPage() {
  const terminal = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 0,
    theme: PC_THEME,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
    fontSize: 18,
    cursorBlink: false,
    drawBoldTextInBrightColors: false,
  });
  const element = document.getElementById('terminal');
  terminal.open(element);
  terminal.focus();
  element.addEventListener('click', () => terminal.focus());

  const keys = createBridge(terminal);
  terminal.onData(keys.arrive);

  const status = document.getElementById('status');
  const ended = document.getElementById('ended');
  const say = (text) => {
    status.textContent = text;
  };

  const page = { terminal, runs: 0, running: false, game: null };
  window.vellumorePage = page;

  async function play() {
    // Keys typed after a run has ended were meant for no game: a new run starts without them,
    // as the terminal game's next start would. Those typed while the page loads are kept.
    if (page.runs > 0) keys.forget();
    ended.hidden = true;
    page.running = true;
    page.runs += 1;
    if (page.runs > 1) terminal.reset();
    terminal.focus();
    let exitStatus = page.game.constants().statusFailure;
    let gaveUp = null;
    try {
      exitStatus = await page.game.ccall('vellumore_play', 'number', [], [], { async: true });
    } catch (failure) {
      gaveUp = failure;
    }
    page.running = false;
    page.exitStatus = exitStatus;
    // A runtime that gave up (out of memory, say) cannot run the game again: only a reload
    // gives a new one.
    endedText.textContent = gaveUp
      ? `The game stopped: ${gaveUp}. Reload the page to play on; the saved game is kept.`
      : 'The game has ended.';
    playAgain.hidden = gaveUp !== null;
    reload.hidden = gaveUp === null;
    ended.hidden = false;
    (gaveUp ? reload : playAgain).focus();
  }
  const endedText = document.getElementById('ended-text');
  const playAgain = document.getElementById('play-again');
  const reload = document.getElementById('reload');
  playAgain.addEventListener('click', play);
  reload.addEventListener('click', () => location.reload());

  document.getElementById('download').addEventListener('click', () => {
    const bytes = page.game && page.game.savedGame();
    if (!bytes) {
      say('There is no saved game yet: type save in the game first.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = 'game.sav';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000); // once the download has begun
    say('');
  });

  const uploadFile = document.getElementById('upload-file');
  document.getElementById('upload').addEventListener('click', () => uploadFile.click());
  uploadFile.addEventListener('change', async () => {
    const file = uploadFile.files[0];
    uploadFile.value = '';
    if (!file || !page.game) return;
    // A byte past the largest file a load reads is enough to refuse a larger one: the rest
    // is never read, however large the file.
    let bytes = null;
    try {
      const looked = file.slice(0, page.game.constants().saveFileLargest + 1);
      bytes = new Uint8Array(await looked.arrayBuffer());
    } catch (unreadable) {
      say(
        `Upload refused: the file could not be read (${unreadable.name}). ` +
          'The saved game kept here is unchanged.',
      );
      terminal.focus();
      return;
    }
    const refusal = page.game.offerSavedGame(bytes);
    if (refusal) {
      say(
        `Upload refused: the game would not load it (Error ${refusal.errorNumber} at ` +
          `pgm-ctr: ${refusal.position}). The saved game kept here is unchanged.`,
      );
    } else {
      say('Saved game uploaded: it loads when the load question is answered y.');
    }
    terminal.focus();
  });

  const screenReader = document.getElementById('screen-reader');
  screenReader.addEventListener('change', () => {
    terminal.options.screenReaderMode = screenReader.checked;
    terminal.focus();
  });

  return {
    // The keyboard back to the game, after a click on a control of the page.
    giveBackKeys() {
      terminal.focus();
    },
    // The game is ready: its host gets the bridge, and the first run starts.
    attach(game) {
      keys.setBound(game.constants().typeAheadMax);
      game.vellumoreTerminal = keys.bridge;
      page.game = game;
      play();
    },
  };
}
