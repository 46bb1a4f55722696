// Recordings cross between the terminal game and the page: one made with --record replays in
// the page to the plain lines the terminal game wrote, fight and all, and one downloaded from
// the page replays in the terminal game to the lines the page showed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { NATIVE_BINARY, testBrowser, downloaded, answerLoadQuestion } from './harness.mjs';

const { withGame, scratch } = testBrowser('recording');

const readingLines = (game) => game.page.evaluate(() => window.vellumorePage.reading.lines());
const plainLines = (stdout) => String(stdout).replace(/\n$/, '').split('\n');

function nativeRun(name, args, keys) {
  assert.ok(existsSync(NATIVE_BINARY), `${NATIVE_BINARY} is built by make build`);
  const dir = join(scratch, name);
  mkdirSync(dir, { recursive: true });
  const run = spawnSync(NATIVE_BINARY, args, { cwd: dir, input: keys, timeout: 30000 });
  assert.equal(run.status, 0, String(run.stderr));
  return { dir, lines: plainLines(run.stdout) };
}

// Up for the lantern and the dagger, down to the hellhound, and the fight: its rolls read the
// clock as the terminal game went.
const FIGHT = [
  'u',
  'e',
  'get lantern',
  'get dagger',
  'w',
  'd',
  's',
  'e',
  'buy oil',
  'use lantern',
  'w',
  's',
  's',
  'wield dagger',
  's',
  'kill hellhound',
  'i',
  'quit',
];

test('a recording of the terminal game replays in the page to its very plain lines', () =>
  withGame(async (game) => {
    const native = nativeRun('native', ['--record', 'fight.rec'], ` n${FIGHT.join('\n')}\ny`);
    assert.ok(
      native.lines.some((line) => line.includes('hellhound')),
      'the fight was fought',
    );
    const chooser = await game.choose('#replay');
    await chooser.accept([join(native.dir, 'fight.rec')]);
    await game.ended();
    assert.deepEqual(await readingLines(game), native.lines);
  }));

test('a replay in the page keeps its saves in memory, and saves once the recording is over', () =>
  withGame(async (game) => {
    const native = nativeRun('saving', ['--record', 'save.rec'], ' nu\ne\nget lantern\nsave\n');
    // Without the break of the input's end, the recording ends where the player left it.
    const file = join(native.dir, 'save.rec');
    writeFileSync(file, readFileSync(file, 'utf8').replace(/break 0\n$/, ''));
    const chooser = await game.choose('#replay');
    await chooser.accept([file]);
    await game.waitForText(/Saving\.\.\.Done\.\n+>\s*$/);
    assert.equal(await game.storedSave(), null, 'the recorded save stays in memory');
    await game.enter('get dagger', /get dagger\nOk\.\n+>\s*$/);
    await game.enter('save', /Saving\.\.\.Done\.[^]*Saving\.\.\.Done\./);
    await game.page.waitForFunction(() => localStorage.getItem('vellumore/game.sav') !== null);
    const stored = await game.storedSave();
    assert.ok(stored.length > 0, 'the live save reaches the browser store');
  }));

test('a recording downloaded from the page replays in the terminal game to the lines shown', async () => {
  const downloads = join(scratch, 'downloads');
  mkdirSync(downloads, { recursive: true });
  await withGame(
    async (game) => {
      await answerLoadQuestion(game, 'n');
      await game.waitForText(/\n>\s*$/);
      for (const line of ['s', 'e', 'list', 'w', 'look']) await game.enter(line, /\n>\s*$/);
      await game.enter('quit', '(y/n)?');
      await game.type('y');
      await game.ended();
      const shown = await readingLines(game);
      await game.page.click('#recording');
      const file = await downloaded(downloads, 'recording.txt');
      assert.ok(readFileSync(file, 'utf8').startsWith('vellumore-recording 1\n'));
      const replayed = nativeRun('replayed', ['--replay', file, '--speed', '0'], '');
      assert.deepEqual(replayed.lines, shown);
    },
    { downloads },
  );
});

test('a file that is no recording is refused in a line, and the game plays on', () =>
  withGame(async (game) => {
    const chooser = await game.choose('#replay');
    await chooser.accept([join(NATIVE_BINARY)]);
    await game.page.waitForFunction(() =>
      document.getElementById('status').textContent.startsWith('Replay refused'),
    );
    assert.equal(
      await game.status(),
      "Replay refused: the file is no recording: its first line is not 'vellumore-recording 1'.",
    );
    await game.waitForText('Press any key');
  }));

test('the recording and the transcript download while the game plays', async () => {
  const downloads = join(scratch, 'downloads-mid-run');
  mkdirSync(downloads, { recursive: true });
  await withGame(
    async (game) => {
      await answerLoadQuestion(game, 'n');
      await game.waitForText(/\n>\s*$/);
      await game.enter('look', /\n>\s*$/);
      await game.page.click('#recording');
      await game.page.click('#transcript');
      const read = async (name) => {
        const file = await downloaded(downloads, name);
        return readFileSync(file, 'utf8');
      };
      assert.match(await read('recording.txt'), /^vellumore-recording 1\n(.+\n)+$/);
      assert.match(await read('transcript.txt'), /Your Quest Begins[^]*>look\n/);
    },
    { downloads },
  );
});
