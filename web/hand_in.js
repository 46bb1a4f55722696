// Texts handed in to the game: copied into its memory for one call of the game's, which
// judges them there, and freed again.
import { gameText } from './game_text.js';

// What `give(at, length)` answers (the game's complaint, empty when it took the bytes), for
// the bytes put at `at`; the complaint of a memory too small for them.
export function handIn(game, bytes, give) {
  const at = game._malloc(bytes.length + 1);
  if (!at) return 'is too large for the memory of this page';
  try {
    game.HEAPU8.set(bytes, at);
    return gameText(game, give(at, bytes.length));
  } finally {
    game._free(at);
  }
}

// The recording for the next run to replay, watched (with the replay's controls), from its
// title or, at `command`, paused there; the complaint when the game will not replay it.
export function offerReplay(page, bytes, command = -1) {
  const game = page.game;
  const complaint = handIn(game, bytes, (at, length) =>
    game._vellumore_offer_replay(at, length, command),
  );
  if (!complaint) page.replayed = new TextDecoder().decode(bytes);
  return complaint;
}
