// The page around the game: the screen and the reading view, the player's choices as they
// show, the page's messages, its files, and the runs. Each of the page's controls is a
// module of its own that offers itself to the page (main.js offers them all): it finds its
// elements, and works through what the page gives here.
import { createBridge, lowered } from './bridge.js';
import { createReadingView } from './reading.js';
import { createScreen, themeFor } from './screen.js';
import { createRuns } from './runs.js';
import { loadChoices, keepChoices, contrastShown, CONTRAST_WISH } from './choices.js';
import { narrowWindow } from './first_screen.js';
import { GAME_FACTS } from './game_facts.js';
import { download, downloadText, offerFile } from './files.js';

// `first` is the game's title as it first shows it, before the game itself has come: the
// widget's update (`screen`), drawn in its first drawing, and the reading view's lines
// (`lines`, finished and current); and `answer`, the same of the game's answer to its first
// key (its update from the title's screen, the lines it adds), shown at once at that key.
export async function createPage(first) {
  const choices = loadChoices();
  const element = document.getElementById('terminal');
  // Until the player chooses, the reading view follows the window's width.
  const narrow = narrowWindow();
  const readingShown = () => (choices.reading !== null ? choices.reading : narrow.matches);

  // Behind the reading view the screen waits for the game: rows drawn while it is hidden
  // would be laid out without the font's measure.
  const drawFirst = !readingShown();
  // A key typed before the page's script came was answered in the page's HTML
  // (first_screen.js): the widget draws that answer in its first drawing too.
  const firstScreen = window.vellumoreFirstScreen || null;
  const answeredBefore = () => firstScreen !== null && firstScreen.answered();
  const drawnFirst = () =>
    answeredBefore() ? [first.screen, first.answer.screen] : [first.screen];
  const screen = await createScreen(element, choices, { first: drawnFirst, drawFirst });
  const { terminal } = screen;
  const keys = createBridge(terminal);
  if (drawFirst) keys.drawnBefore(...screen.drawn);
  // What the player types, on the screen or in the reading view's box: the page's last
  // message is old news then, and a capital a phone's keyboard adds is lowered (the game's
  // words are all lower case; only the page reads so).
  const status = document.getElementById('status');
  function typed(data) {
    status.textContent = '';
    if (data !== GAME_FACTS.breakKey) answerFirstKey();
    keys.arrive(lowered(data));
  }
  terminal.onData(typed);
  const reading = createReadingView({
    send: typed,
    typingWaits: keys.waiting,
    keysBack: () => page.giveBackKeys(),
  });
  reading.showBefore(first.lines.finished, first.lines.current, { first: true });
  // The game's answer to its first key, shown the moment it is typed while the game has not
  // drawn yet, as the game will draw it: the game's own drawing of it then changes nothing.
  let firstKeyAnswered = answeredBefore();
  if (firstKeyAnswered) reading.showBefore(first.answer.lines.finished, first.answer.lines.current);
  function answerFirstKey() {
    if (firstKeyAnswered) return;
    firstKeyAnswered = true;
    // A kept game that resumes draws its own screen; once the game has drawn, it answers.
    if (page.holding || keys.gameWrote()) return;
    if (drawFirst) {
      terminal.write(first.answer.screen);
      keys.drawnBefore(first.answer.screen);
    }
    reading.showBefore(first.answer.lines.finished, first.answer.lines.current);
  }

  // What the controls hear: `game` once the game is there (before its first run), `choices`
  // each time the choices have been applied, `run` as each run begins, `caughtUp` when a run
  // that held its screen shows it, `ended(status)` as a run ends (a listener that answers
  // true has a new run begin at once, in place of the panel at the end).
  const listeners = { game: [], choices: [], run: [], caughtUp: [], ended: [] };
  const tell = (event, ...values) => listeners[event].map((listener) => listener(...values));
  const firstRunWaits = [];
  let loadFailed = false;

  const page = {
    terminal,
    reading,
    choices,
    game: null, // the game's module, once it has come
    runs: 0,
    running: false,
    // A run catches up with a kept game: the screen, the map and the reading view are shown
    // once it has (src/web/web_host.hpp).
    holding: false,
    uploads: 0, // the uploads answered, for the tests
    // The first screen is painted: nothing the game brings can delay that paint any more.
    painted: screen.painted,
    hear(event, listener) {
      listeners[event].push(listener);
    },
    tell,
    // The first run begins once `wait()` (given the game) has settled, each one given.
    beforeFirstRun(wait) {
      firstRunWaits.push(wait);
    },
    firstRunWaits,
    // The held run shows where it stands.
    caughtUp() {
      performance.mark('vellumore-caught-up'); // for the benchmark
      page.holding = false;
      tell('caughtUp');
    },
    // A message of the page's, which stays until the player acts.
    say(text) {
      status.textContent = text;
    },
    // Typing, as if from the keyboard.
    type: keys.arrive,
    readingShown,
    giveBackKeys() {
      if (readingShown()) reading.focus();
      else terminal.focus();
    },
    // The choices changed as `change` says, kept, and shown.
    choose(change) {
      Object.assign(choices, change);
      keepChoices(choices);
      applyChoices();
      page.giveBackKeys();
    },
    // The game, or null when it has not come; the player is then told why the control waits.
    gameOrSay() {
      if (page.game) return page.game;
      page.say(
        loadFailed
          ? 'The game could not be loaded: reload the page to try again.'
          : 'The game is still loading: try again in a moment.',
      );
      return null;
    },
    // The map was shown or hidden: the screen may have more room, or less.
    layoutChanged: screen.fit,
    // The page's files (web/files.js).
    download,
    downloadText,
    offerFile,
    // The game is ready: its host gets the bridge and the reading view, the controls hear of
    // it, and the first run starts.
    attach(game) {
      keys.setBound(GAME_FACTS.typeAheadMax);
      game.vellumoreTerminal = keys.bridge;
      // A replay that jumps to a command holds the page's views on its way, as a run that
      // catches up does, and shows them where it stands.
      game.vellumoreReading = Object.assign(Object.create(reading), {
        startOver() {
          page.holding = true;
          reading.startOver();
        },
        steppedTo(finished, current) {
          reading.steppedTo(finished, current);
          page.caughtUp();
        },
      });
      page.game = game;
      performance.mark('vellumore-game-ready'); // the game's files are there
      tell('game', game);
      runs.start();
    },
    // A new run at once: the one that plays ends first, as at the break key.
    playAnew: () => runs.playAnew(),
    // Ends the run that plays, as at the break key, and waits for its end.
    stopRun: () => runs.stop(),
    // The game's files did not come (offline before the page was ever kept, say).
    couldNotLoad(failure) {
      loadFailed = true;
      runs.couldNotLoad(failure);
    },
  };
  window.vellumorePage = page;
  if (firstScreen) firstScreen.answerWith(answerFirstKey);
  const runs = createRuns(page, keys);

  function applyChoices() {
    const shown = readingShown();
    document.body.classList.toggle('contrast', contrastShown(choices));
    document.documentElement.style.setProperty('--reading-font', `${choices.fontSize}px`);
    terminal.options.theme = themeFor(choices);
    // Rows the widget drew while its screen was hidden had no measure of the font's glyphs:
    // drawn again as it shows.
    const shows = element.hidden && !shown;
    element.hidden = shown;
    if (shows) terminal.refresh(0, terminal.rows - 1);
    reading.show(shown);
    screen.fit();
    tell('choices', choices);
  }
  narrow.addEventListener('change', () => applyChoices());
  CONTRAST_WISH.addEventListener('change', () => applyChoices());
  applyChoices();
  // The keys go to the screen once it is painted: taken before, the focus would cost its
  // first drawing a layout of its own.
  // The keys typed before it, while nothing had the keyboard (first_screen.js), come first.
  screen.painted.then(() => {
    page.giveBackKeys();
    if (window.vellumoreFirstScreen) {
      for (const sent of window.vellumoreFirstScreen.taken()) keys.arrive(sent);
    }
  });
  return page;
}
