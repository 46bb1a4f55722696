// How long a step back takes in the page's replay: a recording of more than 5,000 commands
// (made by the terminal game from piped input), opened as a shared link paused near its end,
// stepped back one command at a time. A step counts from the key to the frame painted after
// the replay stands at the command before, its screen and its reading view drawn. Run by `make web-bench`.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, openSync, closeSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';
import { GamePage, launchBrowser, servePage, NATIVE_BINARY } from '../web/tests/harness.mjs';

const LINES = ['look', 'i', 's', 'e', 'list', 'w', 'n'];
const TYPED = 5300; // a few the game takes as no command: more than 5,000 are left
const STEPS = 9;
const LEFT = '\x1b[D';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function recording() {
  const dir = mkdtempSync(join(tmpdir(), 'vellumore-step-bench-'));
  try {
    const keys = ` n${Array.from({ length: TYPED }, (_, i) => LINES[i % LINES.length]).join('\n')}\n`;
    // From a file, and its lines not kept: a game this long writes megabytes.
    writeFileSync(join(dir, 'keys.txt'), keys);
    const input = openSync(join(dir, 'keys.txt'), 'r');
    const run = spawnSync(NATIVE_BINARY, ['--record', 'long.rec'], {
      cwd: dir,
      stdio: [input, 'ignore', 'pipe'],
    });
    closeSync(input);
    if (run.status !== 0) throw new Error(`the terminal game failed: ${run.stderr}`);
    return readFileSync(join(dir, 'long.rec'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const text = recording();
const commands = text.toString().match(/^shown /gm).length;
const data = deflateRawSync(text).toString('base64url');
const server = await servePage();
const chromium = await launchBrowser();
try {
  const at = commands - 1;
  const game = await GamePage.open(chromium.browser, `${server.url}#at=${at}&replay=${data}`, {
    virtualTime: false,
  });
  const stands = (command) =>
    game.page.waitForFunction(
      (command) => {
        const page = window.vellumorePage;
        return (
          page.replayStands && page.replayStands.paused && page.replayStands.command === command
        );
      },
      { timeout: 60000 },
      command,
    );
  await stands(at);
  const times = [];
  for (let step = 1; step <= STEPS; ++step) {
    times.push(
      await game.page.evaluate(
        (command, left) =>
          new Promise((done) => {
            const page = window.vellumorePage;
            const start = performance.now();
            page.type(left);
            const look = () => {
              const now = page.replayStands;
              if (now && now.paused && now.command === command)
                // The next frame's callbacks run once the frame with the screen is painted.
                requestAnimationFrame(() =>
                  requestAnimationFrame(() => done(performance.now() - start)),
                );
              else requestAnimationFrame(look);
            };
            look();
          }),
        at - step,
        LEFT,
      ),
    );
  }
  await game.close();
  console.log('');
  console.log(`| A replay of ${commands} commands in the page, from a link | Figure | Target |`);
  console.log('|---|---|---|');
  console.log(`| the link (deflated, base64url) | ${data.length} characters | <= 65536 |`);
  console.log(
    `| one command back, from the key to the screen painted (median of ${STEPS}; max) | ` +
      `${median(times).toFixed(0)} ms; ${Math.max(...times).toFixed(0)} ms | <= 200 ms |`,
  );
} finally {
  await chromium.close();
  await server.close();
}
