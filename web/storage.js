// The page's one door to the browser's site storage (localStorage): the saved game, the map of
// the rooms seen with it, and the player's choices. A browser that keeps no site storage, or
// refuses a write, still plays: a read then finds nothing and a write says it was not kept.

export const SAVED_GAME = 'vellumore/game.sav';
export const MAP_OF_SAVE = 'vellumore/map-of-save';
export const MAP_SHOWN = 'vellumore/map-shown';
export const CHOICES = 'vellumore/choices';

// The text kept under the key, or null.
export function read(key) {
  try {
    return localStorage.getItem(key);
  } catch (blocked) {
    return null;
  }
}

// Whether the storage took the text.
export function write(key, text) {
  try {
    localStorage.setItem(key, text);
    return true;
  } catch (refused) {
    return false;
  }
}

// The saved game's text as the game reads and writes it (src/web/save_storage.js).
export const savedGame = {
  read: () => read(SAVED_GAME),
  write: (text) => write(SAVED_GAME, text),
};
