import { GAME_FACTS } from './game_facts.js';
import { errorReport, gameText } from './game_text.js';

// The game's runs on the page: each run plays until the game ends, and then the panel at the
// end says how it ended and offers another run ("Play again") or, when the runtime can give
// none, a reload.

// `keys` is the bridge's side the page types through (web/bridge.js).
export function createRuns(page, keys) {
  const ended = document.getElementById('ended');
  const endedText = document.getElementById('ended-text');
  const playAgain = document.getElementById('play-again');
  const reload = document.getElementById('reload');
  let run = null; // the run that plays, or played last

  async function play() {
    // Keys typed after a run has ended were meant for no game: a new run starts without them,
    // as the terminal game's next start would. Those typed while the page loads are kept.
    if (page.runs > 0) keys.forget();
    ended.hidden = true;
    page.say('');
    page.running = true;
    page.runs += 1;
    if (page.runs > 1) {
      page.terminal.reset();
      keys.drawnBefore(); // a run that held its screen never drew the title over it
      page.reading.clear();
    }
    page.giveBackKeys();
    page.tell('run');
    let exitStatus = GAME_FACTS.statusFailure;
    let gaveUp = null;
    try {
      exitStatus = await page.game.ccall('vellumore_play', 'number', [], [], { async: true });
    } catch (failure) {
      gaveUp = failure;
    }
    page.running = false;
    page.exitStatus = exitStatus;
    if (!gaveUp && page.tell('ended', exitStatus).includes(true)) {
      run = play();
      return;
    }
    // A runtime that gave up (out of memory, say) cannot run the game again: only a reload
    // gives a new one. A fatal report is said again beside the button, so that it is read.
    if (gaveUp) {
      endedText.textContent = `The game stopped: ${gaveUp}. Reload the page to play on; the saved game is kept.`;
    } else if (exitStatus === GAME_FACTS.statusFatalError) {
      const report = JSON.parse(gameText(page.game, page.game._vellumore_fatal_report()));
      endedText.textContent = report
        ? `The game has ended: ${errorReport(report)}.`
        : 'The game has ended.';
    } else {
      endedText.textContent = 'The game has ended.';
    }
    showEnd({ canPlay: gaveUp === null });
  }
  function showEnd({ canPlay }) {
    playAgain.hidden = !canPlay;
    reload.hidden = canPlay;
    ended.hidden = false;
    (canPlay ? playAgain : reload).focus();
  }
  playAgain.addEventListener('click', () => {
    run = play();
  });
  reload.addEventListener('click', () => location.reload());

  return {
    // The first run, once the game is there and what the controls wait for has come.
    start() {
      run = (async () => {
        for (const wait of page.firstRunWaits) await wait(page.game);
        await play();
      })();
    },
    // Ends the run that plays, as at the break key.
    async stop() {
      if (page.running) {
        keys.arrive(GAME_FACTS.breakKey);
        await run;
      }
    },
    // A new run at once: the one that plays ends first.
    async playAnew() {
      await this.stop();
      run = play();
    },
    // The game's files did not come (offline before the page was ever kept, say).
    couldNotLoad(failure) {
      endedText.textContent = `The game could not be loaded: ${failure}. Reload the page to try again; the saved game is kept.`;
      playAgain.hidden = true;
      reload.hidden = false;
      ended.hidden = false;
    },
  };
}
