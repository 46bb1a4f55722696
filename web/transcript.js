// "Download transcript": the text `vellumore --transcript FILE` writes for the same keys, over
// every run since the page loaded (the game keeps it, src/web/page_transcript.hpp).
import { gameText } from './game_text.js';

export function offerTranscript(page) {
  document.getElementById('transcript').addEventListener('click', () => {
    const game = page.gameOrSay();
    // Straight, not through ccall, which gives a promise while a run waits.
    if (game) page.downloadText(gameText(game, game._vellumore_transcript()), 'transcript.txt');
  });
}
