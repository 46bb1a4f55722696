// The page never loses a game: the running game's recording is kept in the browser's storage
// as it grows (web/running_store.js), at every prompt and as the page is hidden or left, and
// the next visit (a reload, a tab closed, a browser killed, offline) replays it at once, with
// no question, to the very screen where it stood; the clock goes on from its last time. A kept
// game that cannot come back is said in one line, offered as a download, and the page starts
// afresh. "New game" always starts a new one.
import { openRunningStore } from './running_store.js';
import { gameText } from './game_text.js';
import { handIn } from './hand_in.js';

// After a write the browser refused, the whole recording is offered again at most so often.
const WHOLE_AGAIN_AFTER = 10000;
const ENTER = /(^|\n)key 13\n/;

export function offerKeeping(page) {
  const fault = document.getElementById('unresumed');
  const faultText = document.getElementById('unresumed-text');
  const faultDownload = document.getElementById('unresumed-download');
  let store = null;
  let game = null;
  let keptThisRun = false; // this run's recording is the one kept
  let resuming = null; // the kept text, while a run catches up with it
  let unresumed = null; // the text of a kept game that could not come back
  let refusalSaid = false;
  let whole = false; // a write was refused: the store needs the whole recording again
  let wholeTried = 0;
  let persistAsked = false;

  function refused(error) {
    whole = true;
    if (refusalSaid) return;
    refusalSaid = true;
    page.say(
      `The browser would not keep the running game (${error && error.name}): it plays on, but a closed page would lose its latest moves.`,
    );
  }
  function overtaken() {
    page.say('This game is no longer kept: another tab of this page keeps its own game now.');
  }

  // Opened and read at once, beside the game's own download.
  const kept = openRunningStore({ refused, overtaken }).then((opening) => {
    store = opening;
    return store.read();
  });
  kept.catch(() => {}); // answered before the first run

  const recordingNow = () => gameText(game, game._vellumore_recording());

  function cannotResume(reason, text) {
    unresumed = text || null;
    faultText.textContent = `The game kept in this browser could not be resumed: ${reason}.`;
    faultDownload.hidden = !unresumed;
    fault.hidden = false;
  }
  faultDownload.addEventListener('click', () => {
    if (unresumed) page.downloadText(unresumed, 'kept-game.txt');
    page.giveBackKeys();
  });

  function askToPersist() {
    if (persistAsked) return;
    persistAsked = true;
    // A refusal is the browser's to make, and says nothing the player needs.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // Before the first run: the kept game, if one is there, is handed to the game to resume.
  page.beforeFirstRun(async (theGame) => {
    game = theGame;
    let text = null;
    try {
      text = await kept;
    } catch (failure) {
      if (!store) {
        cannotResume(`the browser's storage would not open (${failure.name || failure})`, null);
        store = null;
      } else {
        cannotResume(failure.message || String(failure), failure.readable);
      }
      return;
    }
    if (text === null || text === '') return;
    if (page.replayFromLink) {
      // A shared link's game plays in its place, and is kept once it is played on.
      cannotResume(
        "a shared link's game is replayed in its place, and kept in place of it once played on",
        text,
      );
      return;
    }
    const complaint = offerResume(text);
    if (complaint) {
      cannotResume(`the recording ${complaint}`, text);
      return;
    }
    resuming = text;
    page.holding = true;
  });

  function offerResume(text) {
    return handIn(game, new TextEncoder().encode(text), (at, length) =>
      game._vellumore_offer_resume(at, length),
    );
  }

  // What the game's recording tells (src/web/page_recording.cpp).
  window.vellumoreKeeper = {
    grew(text, fromStart) {
      if (!store || store.overtaken()) return;
      if (ENTER.test(text)) askToPersist();
      if (fromStart) {
        keptThisRun = true;
        whole = false;
        store.replace(text).catch(() => {});
      } else if (!whole) {
        store.append(text).catch(() => {});
      } else if (Date.now() - wholeTried >= WHOLE_AGAIN_AFTER) {
        wholeTried = Date.now();
        whole = false;
        store.replace(recordingNow()).catch(() => {});
      }
    },
    // A run that replayed first plays live now: its whole recording is the running game.
    live() {
      keptThisRun = true;
      if (store && !store.overtaken()) {
        whole = false;
        store.replace(recordingNow()).catch(() => {});
      }
      if (resuming !== null) {
        resuming = null;
        askToPersist();
        page.caughtUp();
        page.say('The game kept in this browser is back where it was.');
      }
    },
  };
  // For the tests: settles once what the page has handed the storage is written.
  page.keptWritten = async () => {
    if (game && page.running && !page.holding) game._vellumore_recording_flush();
    if (store) await store.settled();
  };
  page.hear('game', (theGame) => {
    game = theGame;
    theGame.vellumoreKeeper = window.vellumoreKeeper;
  });

  page.hear('run', () => {
    keptThisRun = false;
  });
  page.hear('ended', () => {
    if (resuming !== null) {
      // The kept game did not come back to where it stood: the page starts afresh.
      const text = resuming;
      resuming = null;
      page.holding = false;
      const note = gameText(game, game._vellumore_replay_note());
      if (note) cannotResume(`the replay of its recording failed: ${note}`, text);
      else if (store) store.clear().catch(() => {}); // it had ended: nothing to resume
      return true;
    }
    // A game that ended (by quit, the victory or its end) is no longer kept; one stopped by
    // the break key comes back where it stood.
    if (keptThisRun && store && !game._vellumore_run_stopped()) store.clear().catch(() => {});
    keptThisRun = false;
    return false;
  });

  // The moment a phone may end the page: what the game holds goes to the storage now.
  const keepNow = () => {
    if (game && page.running && !page.holding) game._vellumore_recording_flush();
  };
  addEventListener('pagehide', keepNow);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepNow();
  });

  // "New game": always a new one; asked first when a game is being played.
  document.getElementById('new-game').addEventListener('click', async () => {
    const played = page.game && page.running && /\nkey /.test(recordingNow());
    if (played && !confirm('Start a new game? The game you are playing ends.')) return;
    fault.hidden = true;
    await page.playAnew();
  });
}
