// "Download recording" gives the current run's recording, the text `vellumore --record FILE`
// writes; "Replay a recording" plays one (the terminal game's or the page's) in the terminal
// from its title, and the game plays on where it ends.
//
// The game's functions are called straight, not through ccall: while a run waits, ccall gives
// a promise that settles only when the run has ended.

import { GAME_FACTS } from './game_facts.js';
import { gameText } from './game_text.js';
import { offerReplay } from './hand_in.js';

export function offerRecordings(page) {
  document.getElementById('recording').addEventListener('click', () => {
    const game = page.gameOrSay();
    if (game) page.downloadText(gameText(game, game._vellumore_recording()), 'recording.txt');
  });

  page.offerFile('replay', 'replay-file', async (file) => {
    const game = page.gameOrSay();
    if (!game) return;
    const refusal = await offer(file);
    if (refusal) {
      page.say(`Replay refused: the file ${refusal}.`);
      return;
    }
    await page.playAnew();
    page.say('Replaying the recording: Ctrl+C stops it, and the game plays on where it ends.');
  });

  // Why the game will not replay the file, or nothing when the next run replays it. A byte
  // past the largest recording is enough to refuse a larger one: the rest is never read.
  async function offer(file) {
    let bytes = null;
    try {
      const largest = GAME_FACTS.recordingLargest;
      bytes = new Uint8Array(await file.slice(0, largest + 1).arrayBuffer());
    } catch (unreadable) {
      return `could not be read (${unreadable.name})`;
    }
    return offerReplay(page, bytes);
  }
}
