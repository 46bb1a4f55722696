// The page's one entry: the game starts first, then the page around the terminal and the map
// are set up, and once the game is ready the map is told of it before the first run begins.
import { gameReady } from './game.js';
import { createPage } from './page.js';
import { createMap } from './map.js';

const page = createPage();
const map = createMap({ giveBackKeys: page.giveBackKeys });
const game = await gameReady;
map.attach(game);
page.attach(game);
