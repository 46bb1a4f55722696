// What the page does with input meant to hurt it: a huge paste, a map entry in the storage
// that this page never wrote, an upload far larger than a save or one that cannot be read,
// and a run the runtime gives up.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { testBrowser, answerLoadQuestion } from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const FOUNTAIN = 'By a large Fountain';

const { withGame, scratch } = testBrowser('faults');

async function startNewGame(game) {
  await answerLoadQuestion(game, 'n');
  await game.waitForText(TAVERN);
  await game.waitForText(/\n>\s*$/);
}

test('a paste of 300 KB costs the page its bound of typing, and the game plays on', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.page.evaluate(() => window.vellumorePage.terminal.paste('x'.repeat(300 * 1024)));
    await game.waitForText(/>x{79}\n/);
    await game.press('Escape');
    await game.enter('s', FOUNTAIN);
    assert.equal(await game.page.evaluate(() => window.vellumorePage.running), true);
  }));

test('a run the runtime gives up offers a reload, not another run on the same runtime', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.page.evaluate(() => {
      window.vellumorePage.game.vellumoreTerminal.write = () => {
        throw new Error('no more memory');
      };
    });
    await game.type('s'); // its echo is the write that fails
    await game.ended();
    const shown = await game.page.evaluate(() => ({
      playAgain: !document.getElementById('play-again').hidden,
      reload: !document.getElementById('reload').hidden,
      focused: document.activeElement.id,
      told: document.getElementById('ended').textContent,
    }));
    assert.deepEqual(
      { playAgain: shown.playAgain, reload: shown.reload, focused: shown.focused },
      { playAgain: false, reload: true, focused: 'reload' },
    );
    assert.match(shown.told, /no more memory/);
  }));

// Entries of the stored map that no page wrote, each beside the one good room.
const ODD_ENTRIES = [5, null, 'x', [], [1], ['2', true], [2.5, true], [-1, true], [999, true]];

test('a malformed map entry in the storage is dropped, and the saved game loads and plays', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.enter('s', FOUNTAIN);
    await game.enter('save', 'Saving...Done.');
    for (const odd of [...ODD_ENTRIES.map((entry) => ({ seen: [[1, true], entry] })), {}, 7]) {
      await game.page.evaluate((odd) => {
        const kept = JSON.parse(localStorage.getItem('vellumore/map-of-save'));
        const entry = typeof odd === 'object' && odd !== null ? { ...kept, ...odd } : odd;
        localStorage.setItem('vellumore/map-of-save', JSON.stringify(entry));
      }, odd);
      // A new run reads the storage at its load, as a reload would.
      await game.enter('quit', 'Are you sure (y/n)?');
      await game.type('y');
      await game.ended();
      await game.page.click('#play-again');
      await answerLoadQuestion(game, 'y');
      await game.waitForText('Loading...Done.');
      await game.enter('n', TAVERN);
      const rooms = await game.page.$$eval('#map [data-room]', (all) =>
        all.map((room) => Number(room.dataset.room)).sort((a, b) => a - b),
      );
      assert.ok(rooms.includes(1) && rooms.every((room) => room >= 1 && room <= 84), `${rooms}`);
    }
  }));

test('an upload is read no further than the largest save a load reads', () =>
  withGame(async (game) => {
    const file = join(scratch, 'huge.sav');
    writeFileSync(file, Buffer.alloc(32 << 20, 0x20));
    await game.page.evaluate(() => {
      window.blobsRead = [];
      for (const method of ['arrayBuffer', 'text', 'stream', 'bytes']) {
        const original = Blob.prototype[method];
        if (!original) continue;
        Blob.prototype[method] = function (...args) {
          window.blobsRead.push(this.size);
          return original.apply(this, args);
        };
      }
    });
    await game.upload(file);
    assert.match(await game.status(), /refused/);
    const read = await game.page.evaluate(() => window.blobsRead);
    assert.ok(read.length > 0 && Math.max(...read) <= 64 * 1024 + 1, `read ${read}`);
  }));

test('an upload that cannot be read says so, and the saved game kept here stays', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.enter('save', 'Saving...Done.');
    const stored = await game.storedSave();
    const file = join(scratch, 'unreadable.sav');
    writeFileSync(file, 'whatever');
    await game.page.evaluate(() => {
      Blob.prototype.arrayBuffer = () =>
        Promise.reject(new DOMException('The file could not be read', 'NotReadableError'));
    });
    await game.upload(file);
    assert.match(await game.status(), /could not be read/);
    assert.equal(await game.storedSave(), stored);
    await game.enter('s', FOUNTAIN);
  }));
