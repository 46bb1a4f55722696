// "Download transcript": the text `vellumore --transcript FILE` writes for the same keys, over
// every run since the page loaded (the game keeps it, src/web/page_transcript.hpp).
export function offerTranscript(game) {
  document.getElementById('transcript').addEventListener('click', () => {
    const text = game.ccall('vellumore_transcript', 'string', [], []);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain;charset=utf-8' }));
    link.download = 'transcript.txt';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000); // once the download has begun
  });
}
