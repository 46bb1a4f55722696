// "Download transcript": the text `vellumore --transcript FILE` writes for the same keys, over
// every run since the page loaded (the game keeps it, src/web/page_transcript.hpp).
import { gameText } from './recording.js';

export function offerTranscript(game) {
  document.getElementById('transcript').addEventListener('click', () => {
    // Straight, not through ccall, which gives a promise while a run waits.
    const text = gameText(game, game._vellumore_transcript());
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    link.download = 'transcript.txt';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000); // once the download has begun
  });
}
