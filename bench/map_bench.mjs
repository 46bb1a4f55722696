// The map's figures, measured in headless chromium on localhost (run by `make web-bench`): how
// long the map takes to draw and be painted after a move, over a walk of 100 moves through the village, the
// meadows and the burnt forest; with every room of the world seen, a move and a whole draw.
import { servePage, launchBrowser, GamePage } from '../web/tests/harness.mjs';

const MOVES = 100;
const FULL_DRAWS = 100;
// Round and round: the village, the path, the meadows and back, the burnt forest's edge.
const ROUND = ['s', 's', 's', 'e', 'e', 'w', 'w', 'w', 'e', 'n', 'n', 'e', 'w', 'w', 'e', 'n'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Each draw of the map until it is painted: the draw itself, and the frame after it, whose
// style, layout and paint the draw's changes cost (a move's frame holds the screen's new text
// too). The map's figures before were the draw and a layout alone: a big map's cost is in
// its paint.
async function timeDraws(game) {
  await game.page.evaluate(() => {
    const map = window.vellumoreMap;
    const draw = map.draw;
    window.drawTimes = [];
    window.drawnPainted = () =>
      new Promise((painted) => {
        requestAnimationFrame(() => {
          const frame = performance.now();
          setTimeout(() => painted(performance.now() - frame), 0);
        });
      });
    map.draw = function () {
      const start = performance.now();
      draw();
      const scripted = performance.now() - start;
      window.drawnPainted().then((frame) => window.drawTimes.push(scripted + frame));
    };
  });
}

const server = await servePage();
const chromium = await launchBrowser();
try {
  // Real time: under virtual time the page's clock would stand still while it draws.
  const game = await GamePage.open(chromium.browser, server.url, { virtualTime: false });
  await game.page.setViewport({ width: 1600, height: 800 });
  await game.press('Enter');
  await game.waitForText('(y/n)?');
  await game.type('n');
  await game.page.waitForSelector('#map .current[data-room="1"]');
  await timeDraws(game);
  for (let move = 0; move < MOVES; ++move) {
    await game.enter(ROUND[move % ROUND.length]);
    await game.page.waitForFunction((n) => window.drawTimes.length > n, {}, move);
  }
  const walk = await game.page.evaluate(() => window.drawTimes);

  // Every room seen, the largest map there is: moves from room to room, and the whole map
  // drawn afresh, as after the load of a game in which all was seen.
  const full = await game.page.evaluate(async (draws) => {
    const map = window.vellumoreMap;
    const rooms = map.plan.rooms.length - 1;
    const everyRoom = () => {
      for (let room = 1; room <= rooms; ++room) map.seen.set(room, true);
    };
    // One draw, from the start of a frame to the task after its paint.
    const timed = (change) =>
      new Promise((done) => {
        requestAnimationFrame(() => {
          const start = performance.now();
          window.drawTimes = [];
          change();
          setTimeout(() => done(performance.now() - start), 0);
        });
      });
    everyRoom();
    map.draw();
    const moves = [];
    for (let i = 0; i < draws; ++i) {
      moves.push(
        await timed(() => {
          map.current = 1 + ((i * 37) % rooms);
          map.draw();
        }),
      );
    }
    const afresh = [];
    for (let i = 0; i < draws; ++i) {
      afresh.push(
        await timed(() => {
          map.gameStarted();
          everyRoom();
          map.draw();
        }),
      );
    }
    return { moves, afresh };
  }, FULL_DRAWS);
  await game.close();

  console.log('| What | Figure | Target |');
  console.log('|---|---|---|');
  console.log(
    `| map drawn and painted after a move | ${median(walk).toFixed(2)} ms median, ` +
      `${Math.max(...walk).toFixed(2)} ms max over ${walk.length} moves | well under 16 ms |`,
  );
  console.log(
    `| a move with all 84 rooms seen, painted | ${median(full.moves).toFixed(2)} ms median, ` +
      `${Math.max(...full.moves).toFixed(2)} ms max over ${full.moves.length} moves | well under 16 ms |`,
  );
  console.log(
    `| all 84 rooms drawn afresh and painted (a load) | ${median(full.afresh).toFixed(2)} ms median, ` +
      `${Math.max(...full.afresh).toFixed(2)} ms max over ${full.afresh.length} draws | |`,
  );
} finally {
  await chromium.close();
  await server.close();
}
