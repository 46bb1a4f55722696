// While a replay runs (a shared link's, or one of "Replay a recording"), its controls: Pause
// or Play, Previous command and Next command, Slower and Faster with the speed shown, Play
// on from here, and where the replay stands ("command 12 of 40"). Each button types the key
// of the replay the game reads (src/recording/replay_keys.hpp), which the keyboard gives on
// the screen too: Space, Left and Right while paused, + and -, Enter.

const KEYS = { pause: ' ', previous: '\x1b[D', next: '\x1b[C', slower: '-', faster: '+' };
const ENTER = '\r';

// The speed as the controls show it.
export const speedName = (speed) => (speed > 0 ? `${speed}×` : 'instant');

export function offerReplayControls(page) {
  const group = document.getElementById('replay-controls');
  const pause = document.getElementById('replay-pause');
  const speedShown = document.getElementById('replay-speed');
  const where = document.getElementById('replay-where');
  let stands = null; // where the replay stands, as the game told it last

  const show = (shown) => {
    group.hidden = !shown;
    if (!shown) stands = null;
    page.replayStands = stands;
  };

  page.hear('game', (game) => {
    game.vellumoreReplay = {
      stands(command, count, speed, paused) {
        stands = { command, count, speed, paused };
        pause.textContent = paused ? 'Play' : 'Pause';
        speedShown.textContent = `Speed ${speedName(speed)}`;
        where.textContent = count > 0 ? `command ${command} of ${count}` : `command ${command}`;
        show(true);
      },
      over() {
        show(false);
      },
    };
  });
  page.hear('run', () => show(false));

  // A step goes from where the replay stands paused: a replay that plays pauses first.
  const step = (key) => (stands && !stands.paused ? KEYS.pause + key : key);
  const buttons = {
    pause: () => KEYS.pause,
    previous: () => step(KEYS.previous),
    next: () => step(KEYS.next),
    slower: () => KEYS.slower,
    faster: () => KEYS.faster,
    live: () => ENTER,
  };
  for (const [name, keys] of Object.entries(buttons)) {
    document.getElementById(`replay-${name}`).addEventListener('click', () => {
      if (!stands) return;
      page.type(keys());
      // Played on: the keys are the game's again.
      if (name === 'live') page.giveBackKeys();
    });
  }
}
