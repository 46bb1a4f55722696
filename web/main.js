// The page's one entry: the game starts first, then the page around the terminal and the map
// are set up, and once the game is ready the map is told of it before the first run begins;
// the page is kept for offline play.
import { gameReady } from './game.js';
import { createPage } from './page.js';
import { createMap } from './map.js';
import { keepForOffline } from './offline.js';
import { offerTranscript } from './transcript.js';
import { offerRecordings } from './recording.js';

// Off the way to the title: the copy for offline play is made once the page has loaded.
window.addEventListener('load', () => keepForOffline(), { once: true });

const page = createPage();
const map = createMap({
  giveBackKeys: page.giveBackKeys,
  switched: page.layoutChanged,
  roomShown(name) {
    page.reading.expectHeading(name);
    page.gameEvent();
  },
});
const game = await gameReady;
map.attach(game);
page.attach(game);
offerTranscript(game, page);
offerRecordings(game, page);
