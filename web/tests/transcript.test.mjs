// "Download transcript" gives what the terminal game's --transcript writes for the same keys,
// byte for byte, over the page's runs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { NATIVE_BINARY, testBrowser, downloaded } from './harness.mjs';

const { withGame, scratch } = testBrowser('transcript');

// The terminal game in plain mode through a pipe, given the keys of a whole run: the
// transcript it writes.
function nativeTranscript(name, keys) {
  assert.ok(existsSync(NATIVE_BINARY), `${NATIVE_BINARY} is built by make build`);
  const dir = join(scratch, name);
  mkdirSync(dir, { recursive: true });
  const run = spawnSync(NATIVE_BINARY, ['--transcript', 'transcript.txt'], {
    cwd: dir,
    input: keys,
    timeout: 30000,
  });
  assert.equal(run.status, 0, String(run.stderr));
  return readFileSync(join(dir, 'transcript.txt'));
}

// A new game, a look about the village (the shop's prices, a dark staircase), a save, quit.
const LINES = ['look', 's', 'e', 'list', 'w', 'n', 'u', 'i', 'save', 'quit'];

test("the transcript downloaded is the terminal game's --transcript of the same keys", async () => {
  const downloads = mkdtempSync(join(scratch, 'downloads-'));
  await withGame(
    async (game) => {
      await game.press(' ');
      await game.waitForText('(y/n)?');
      await game.type('n');
      await game.press('Enter');
      await game.waitForText('Inside a Small Tavern');
      for (const line of LINES) await game.enter(line, line === 'quit' ? '(y/n)?' : />\s*$/);
      await game.type('y');
      await game.ended();
      await game.page.click('#transcript');
      const file = await downloaded(downloads, 'transcript.txt');
      const native = nativeTranscript('walk', ` n\n${LINES.join('\n')}\ny`);
      assert.ok(native.length > 1000, 'the walk is long enough to tell');
      assert.equal(readFileSync(file, 'utf8'), native.toString('utf8'));
    },
    { downloads },
  );
});
