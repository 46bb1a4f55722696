// The page's one entry: the page around the terminal is set up and the title drawn at once,
// each of the page's controls offers itself to the page, and only then is the game fetched;
// once it is ready the page hands it to the controls before the first run begins; the page is
// kept for offline play.
import { loadGame } from './game.js';
import { createPage } from './page.js';
import { offerMap } from './map.js';
import { offerChoices } from './choice_controls.js';
import { offerSavedGame } from './saved_game.js';
import { offerTranscript } from './transcript.js';
import { offerRecordings } from './recording.js';
import { offerSayAgain } from './say_again.js';
import { offerKeysNote } from './keys_note.js';
import { offerPhoneTyping } from './phone_typing.js';
import { offerKeeping } from './keeping.js';
import { offerSharing } from './share.js';
import { offerReplayControls } from './replay_controls.js';
import { keepForOffline } from './offline.js';
import { TITLE_FRAME, TITLE_LINES, ANSWER_FRAME, ANSWER_LINES } from './title.js';

// The page's controls, each a module that finds its own elements and works through the page
// (web/page.js): a new control is one more module and one more name here.
const CONTROLS = [
  offerMap,
  offerChoices,
  offerSavedGame,
  offerTranscript,
  offerRecordings,
  offerSayAgain,
  offerKeysNote,
  offerPhoneTyping,
  offerReplayControls,
  // Before the keeping: a link opened replays its game in place of the kept one.
  offerSharing,
  offerKeeping,
];

// Off the way to the title: the copy for offline play is made once the page has loaded.
window.addEventListener('load', () => keepForOffline(), { once: true });

// The title as the game draws it first, so that it stands while the game's WebAssembly is on
// its way, and its answer to the first key; keys typed meanwhile wait for the game. The script runs as soon as it has come
// (index.html loads it async, after its style element), so that the page's first paint can be
// its screen's too.
const page = await createPage({
  screen: TITLE_FRAME,
  lines: TITLE_LINES,
  answer: { screen: ANSWER_FRAME, lines: ANSWER_LINES },
});
for (const offer of CONTROLS) offer(page);
try {
  await page.painted;
  page.attach(await loadGame());
} catch (failure) {
  page.couldNotLoad(failure);
}
