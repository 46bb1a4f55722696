// The page's one entry: the page around the terminal and the map are set up, the title is
// drawn at once, and only then is the game fetched; once it is ready the map is told of it
// before the first run begins; the page is kept for offline play.
import { loadGame } from './game.js';
import { createPage } from './page.js';
import { createMap } from './map.js';
import { keepForOffline } from './offline.js';
import { offerTranscript } from './transcript.js';
import { offerRecordings } from './recording.js';
import { TITLE_FRAME, TITLE_LINES } from './title.js';

// Off the way to the title: the copy for offline play is made once the page has loaded.
window.addEventListener('load', () => keepForOffline(), { once: true });

// The title as the game draws it first, so that it stands while the game's WebAssembly is on
// its way; keys typed meanwhile wait for the game. The script runs as soon as it has come
// (index.html loads it async, after its style element), so that the page's first paint can be
// its screen's too.
const page = await createPage({ screen: TITLE_FRAME, lines: TITLE_LINES });
const map = createMap({
  giveBackKeys: page.giveBackKeys,
  switched: page.layoutChanged,
  roomShown(name) {
    page.reading.expectHeading(name);
    page.gameEvent();
  },
});
try {
  await page.painted;
  const game = await loadGame();
  map.attach(game);
  page.attach(game);
  offerTranscript(game, page);
  offerRecordings(game, page);
} catch (failure) {
  page.couldNotLoad(failure);
}
