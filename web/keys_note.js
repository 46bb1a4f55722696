// The note on the keys above the game, true to the view that shows: on the screen the keys go
// to the game and Shift+Tab leads out to the page's buttons; in the reading view they go to its
// text box, and Shift+Tab leads back to the game's lines.

const BOTH =
  'Alt+R says the last lines again; Alt+Up and Alt+Down go back and forth through the turns before.';
const ON_SCREEN = `Tab completes a word. Shift+Tab leaves the game for the page's buttons. Ctrl+C copies the text selected; with nothing selected it is the game's break key. ${BOTH}`;
const IN_READING_VIEW = `Type in the box below the game's lines. Tab completes a word, Up and Down bring back the lines typed before, Escape clears the box, Ctrl+C with nothing selected is the game's break key. Shift+Tab goes back to the game's lines. ${BOTH}`;

export function offerKeysNote(page) {
  const note = document.getElementById('keys-note');
  const show = () => {
    note.textContent = page.readingShown() ? IN_READING_VIEW : ON_SCREEN;
  };
  page.hear('choices', show);
  show();
}
