// "Download saved game" and "Upload saved game": the game's save as the file game.sav, and a
// file of the player's made the saved game kept in this browser, once the game would load it.
import { read, SAVED_GAME } from './storage.js';
import { GAME_FACTS } from './game_facts.js';
import { errorReport } from './game_text.js';

export function offerSavedGame(page) {
  document.getElementById('download').addEventListener('click', () => {
    const game = page.gameOrSay();
    if (!game) return;
    const bytes = game.savedGame();
    if (!bytes) {
      page.say('There is no saved game yet: type save in the game first.');
      return;
    }
    page.download(new Blob([bytes], { type: 'application/octet-stream' }), 'game.sav');
    page.say('');
  });

  page.offerFile('upload', 'upload-file', async (file) => {
    const game = page.gameOrSay();
    if (game) page.say(await upload(game, file));
    page.uploads += 1; // answered
    page.giveBackKeys();
  });

  // What became of an upload, in words.
  async function upload(game, file) {
    // A byte past the largest file a load reads is enough to refuse a larger one: the rest
    // is never read, however large the file.
    let bytes = null;
    try {
      bytes = new Uint8Array(await file.slice(0, GAME_FACTS.saveFileLargest + 1).arrayBuffer());
    } catch (unreadable) {
      return `Upload refused: the file could not be read (${unreadable.name}). The saved game kept here is unchanged.`;
    }
    const refusal = game.refusalOfSavedGame(bytes);
    if (refusal) {
      return `Upload refused: the game would not load it (${errorReport(refusal)}). The saved game kept here is unchanged.`;
    }
    if (
      read(SAVED_GAME) !== null &&
      !confirm('Replace the saved game kept in this browser with the file?')
    ) {
      return 'Upload left: the saved game kept here is unchanged.';
    }
    const failure = game.offerSavedGame(bytes);
    if (failure) {
      return `Upload refused: the browser would not keep it (${errorReport(failure)}). The saved game kept here is unchanged.`;
    }
    const atLoadQuestion = page.running && page.reading.lines().at(-1) === GAME_FACTS.loadQuestion;
    if (atLoadQuestion) {
      page.type('y');
      return 'Saved game uploaded: it loads now.';
    }
    return `Saved game uploaded: it loads at the next y to "${GAME_FACTS.loadQuestion}".`;
  }
}
