// The game, started by the page's first module, so that its WebAssembly compiles while the
// rest of the page is set up. It settles with the game's module, its own numbers read.
import createVellumore from './vellumore.js';
import { savedGame } from './storage.js';

export const gameReady = createVellumore({ savedGameStore: savedGame });
