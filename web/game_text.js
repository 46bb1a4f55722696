// What the game hands over, read: a text from its memory, and an error report in the words
// the game's screen gives it.

// A text the game handed over at `at`, up to its closing zero byte.
export function gameText(game, at) {
  const end = game.HEAPU8.indexOf(0, at);
  return new TextDecoder().decode(game.HEAPU8.subarray(at, end));
}

// A report handed over as its number and its place in the program, as the screen shows it.
export function errorReport({ errorNumber, position }) {
  return `Error ${errorNumber} at pgm-ctr: ${position}`;
}
