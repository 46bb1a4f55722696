// The game, fetched once the page has drawn its title: neither its script nor its WebAssembly
// stands in the way of the first screen. It settles with the game's module, its own numbers read.
import { savedGame } from './storage.js';

export async function loadGame() {
  const { default: createVellumore } = await import('./vellumore.js');
  return createVellumore({ savedGameStore: savedGame });
}
