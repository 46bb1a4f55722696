// A saved game moves both ways between the page and the terminal game: a native game.sav is
// uploaded and plays on, a download is the native file byte for byte, and a damaged upload
// is refused as the terminal game refuses it, the stored save kept.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import {
  GamePage,
  launchBrowser,
  NATIVE_BINARY,
  latin1,
  testBrowser,
  answerLoadQuestion,
  downloaded,
} from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const HALLWAY = 'Upstairs Hallway';

const { withGame, scratch } = testBrowser('saves');

// The terminal game of this tree in plain mode, given the keys of a whole run, in its own
// folder: the game.sav it leaves there.
function nativeSave(name, keys) {
  assert.ok(existsSync(NATIVE_BINARY), `${NATIVE_BINARY} is built by make build`);
  const dir = join(scratch, name);
  spawnSync('mkdir', ['-p', dir]);
  const run = spawnSync(NATIVE_BINARY, [], { cwd: dir, input: keys, timeout: 30000 });
  assert.equal(run.status, 0, String(run.stderr));
  return readFileSync(join(dir, 'game.sav'));
}

// The keys of the same game in both: a new game, up to the small room for the lantern, a save.
const WALK = ['u', 'e', 'get lantern'];
const NATIVE_WALK_AND_SAVE = ` n\n${WALK.join('\n')}\nsave\nquit\ny`;

async function playWalkAndSave(game) {
  await answerLoadQuestion(game, 'n');
  await game.waitForText(TAVERN);
  for (const line of WALK) await game.enter(line, new RegExp(`>${line}\\n(.*\\n)*>\\n`));
  await game.enter('save', 'Saving...Done.');
}

test('a game.sav of the terminal game is uploaded and plays on in the page', () =>
  withGame(async (game) => {
    const file = join(scratch, 'uploaded.sav');
    writeFileSync(file, nativeSave('upload', NATIVE_WALK_AND_SAVE));
    await game.upload(file);
    assert.match(await game.status(), /uploaded/);
    assert.equal(await game.storedSave(), latin1(readFileSync(file)));

    await game.reload();
    await answerLoadQuestion(game, 'y');
    await game.waitForText('Loading...Done.');
    await game.enter('i', 'lantern');
    await game.enter('w', HALLWAY);
  }));

test("a download is byte for byte the terminal game's save of the same game", async () => {
  const downloads = mkdtempSync(join(scratch, 'downloads-'));
  await withGame(
    async (game) => {
      await playWalkAndSave(game);
      await game.page.click('#download');
      const file = await downloaded(downloads, 'game.sav');
      const native = nativeSave('download', NATIVE_WALK_AND_SAVE);
      assert.deepEqual(readFileSync(file), native);
      assert.equal(native.toString('latin1').split('\r\n').length, 59);
    },
    { downloads },
  );
});

// Two tabs of the page share one saved game: the one opened first, before the other saved,
// downloads and loads that save, not a copy of its own from when it opened.
test('a tab opened before another tab saved downloads that save and loads it', async () => {
  const downloads = mkdtempSync(join(scratch, 'tabs-'));
  await withGame(
    async (first) => {
      const second = new GamePage(first.context, await first.context.newPage(), first.url);
      await second.page.setViewport({ width: 1000, height: 700 });
      await second.goto();
      await playWalkAndSave(second);
      const saved = await second.storedSave();

      await first.page.bringToFront();
      await first.page.click('#download');
      const file = await downloaded(downloads, 'game.sav');
      assert.equal(latin1(readFileSync(file)), saved);

      await first.page.click('#terminal'); // the keys to the game, not to the button
      await answerLoadQuestion(first, 'y');
      await first.waitForText('Loading...Done.');
      await first.enter('i', 'lantern');
      await second.page.close();
    },
    { downloads },
  );
});

// What the terminal game says to each of these files after "Loading...".
const DAMAGED = [
  { name: 'too few numbers', bytes: ' 1 \r\n'.repeat(57), report: 'Error 62 at pgm-ctr: 1214' },
  { name: 'an empty file', bytes: '', report: 'Error 62 at pgm-ctr: 1214' },
  { name: 'a room outside the world', room: ' 85 ', report: 'Error 64 at pgm-ctr: 1215' },
  // Far more than the game's memory in the page would hold, were it all copied in.
  {
    name: 'a file larger than any save',
    bytes: ' 1 \r\n'.repeat(58) + ' '.repeat(20 << 20),
    report: 'Error 64 at pgm-ctr: 1216',
  },
];

test('a damaged upload is refused as the terminal game refuses it, and the stored save is kept', () =>
  withGame(async (game) => {
    await playWalkAndSave(game);
    const stored = await game.storedSave();
    const good = nativeSave('damaged', NATIVE_WALK_AND_SAVE).toString('latin1').split('\r\n');
    for (const damaged of DAMAGED) {
      const bytes =
        damaged.room !== undefined
          ? [...good.slice(0, 3), damaged.room, ...good.slice(4)].join('\r\n')
          : damaged.bytes;
      const file = join(scratch, `damaged-${damaged.name.replaceAll(' ', '-')}.sav`);
      writeFileSync(file, Buffer.from(bytes, 'latin1'));

      // The terminal game's own answer to the file.
      const dir = join(scratch, `native-${damaged.name.replaceAll(' ', '-')}`);
      spawnSync('mkdir', ['-p', dir]);
      writeFileSync(join(dir, 'game.sav'), Buffer.from(bytes, 'latin1'));
      const native = spawnSync(NATIVE_BINARY, [], { cwd: dir, input: ' y', timeout: 30000 });
      assert.match(String(native.stdout), new RegExp(damaged.report), damaged.name);

      await game.page.evaluate(() => {
        document.getElementById('status').textContent = '';
      });
      await game.upload(file);
      assert.match(await game.status(), new RegExp(`refused.*${damaged.report}`), damaged.name);
      assert.equal(await game.storedSave(), stored, damaged.name);
    }
    // The game in the page still has its own save.
    await game.enter('quit', '(y/n)?');
    await game.type('y');
    await game.ended();
    await game.page.click('#play-again');
    await answerLoadQuestion(game, 'y');
    await game.waitForText('Loading...Done.');
    await game.waitForText(/Obvious exits/);
  }));
