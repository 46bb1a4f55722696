// The page never loses a game: a closed tab, a reload and a killed browser bring the running
// game back by itself at its very screen (the half-typed line, the reading view, the map),
// and it plays on; "New game" starts afresh; a damaged store or a refused write never blocks
// the page; the saved game stays the player's own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  GamePage,
  answerLoadQuestion,
  downloaded,
  launchBrowser,
  servePage,
  testBrowser,
} from './harness.mjs';

const { withGame, scratch } = testBrowser('keeping');
const PROMPT = /\n>\s*$/;

// Everything a player sees of where the game stands.
const standing = (game) =>
  game.page.evaluate(() => ({
    screen: (() => {
      const buffer = window.vellumorePage.terminal.buffer.active;
      const rows = [];
      for (let i = 0; i < 25; ++i) rows.push(buffer.getLine(i).translateToString(true).trimEnd());
      return rows;
    })(),
    cursor: [
      window.vellumorePage.terminal.buffer.active.cursorX,
      window.vellumorePage.terminal.buffer.active.cursorY,
    ],
    reading: window.vellumorePage.reading.lines(),
    headings: [...document.querySelectorAll('#reading-log h2')].map((h) => h.textContent),
    map: [...window.vellumoreMap.seen],
    room: window.vellumoreMap.current,
    save: localStorage.getItem('vellumore/game.sav'),
  }));

// From the title into the village, a save on the way, and a line half typed.
async function playSome(game) {
  await answerLoadQuestion(game, 'n');
  await game.waitForText(PROMPT);
  for (const line of ['s', 'e', 'save', 'w', 'w']) await game.enter(line, /\n>\s*$/);
  await game.type('get fo');
  await game.waitForText(/>get fo$/m);
  // A moment later, as a player closes the page: what it handed the storage is written.
  await game.page.evaluate(() => window.vellumorePage.keptWritten());
}

// The same context's next tab, with the game there.
async function nextTab(game) {
  return GamePage.open(null, game.url, { context: game.context });
}

test('a closed tab: the next one brings the game back at its very screen, and it plays on', () =>
  withGame(async (game) => {
    await playSome(game);
    const before = await standing(game);
    await game.page.close();
    const again = await nextTab(game);
    assert.deepEqual(await standing(again), before);
    assert.equal(await again.status(), 'The game kept in this browser is back where it was.');
    assert.equal(again.questions.length, 0, 'no question asked');
    // The game caught up with is not read out again: its lines are in the log, the status says
    // it is back.
    assert.doesNotMatch(await again.page.$eval('#said', (said) => said.textContent), /Fountain/);
    // The half-typed line is the game's: Enter ends it.
    await again.type('od');
    await again.press('Enter');
    await again.waitForText(/>get food\n[^\n]*\n>\s*$/);
    // The saved game stayed as the player saved it; a save now reaches it.
    assert.equal(await again.storedSave(), before.save);
    await again.enter('save', /\n>\s*$/);
    assert.notEqual(await again.storedSave(), before.save, 'the played-on game saves');
    await again.page.evaluate(() => window.vellumorePage.keptWritten());
    await again.page.close();
    // And again, with what was played since.
    const third = await nextTab(game);
    assert.match((await third.lines()).join('\n'), /Saving\.\.\.Done\.\n>\s*$/);
  }));

test('a killed browser: the same profile brings the game back at its last prompt', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'vellumore-profile-'));
  const server = await servePage();
  try {
    let chromium = await launchBrowser({ profile });
    const game = await GamePage.open(chromium.browser, server.url, {
      context: chromium.browser.defaultBrowserContext(),
    });
    await playSome(game);
    const before = await standing(game);
    chromium.browser.process().kill('SIGKILL');
    await new Promise((gone) => chromium.browser.process().once('exit', gone));
    chromium = await launchBrowser({ profile });
    try {
      const again = await GamePage.open(chromium.browser, server.url, {
        context: chromium.browser.defaultBrowserContext(),
      });
      assert.deepEqual((await standing(again)).screen, before.screen);
    } finally {
      await chromium.close();
    }
  } finally {
    await server.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  }
});

test('"New game" asks while a game is played, starts afresh, and a reload keeps the new one', () =>
  withGame(async (game) => {
    await playSome(game);
    game.answer = false;
    await game.page.click('#new-game');
    assert.deepEqual(game.questions, ['Start a new game? The game you are playing ends.']);
    assert.match(await game.screenText(), />get fo$/m, 'the game plays on');
    game.answer = true;
    await game.page.click('#new-game');
    await game.waitForText('Press any key');
    await answerLoadQuestion(game, 'n');
    await game.waitForText(PROMPT);
    await game.reload();
    assert.doesNotMatch(await game.screenText(), /get fo/);
    assert.match(await game.screenText(), /\n>\s*$/);
    await game.page.click('#new-game');
    assert.equal(game.questions.length, 3, 'asked again: the reloaded game is being played');
    await game.waitForText('Press any key');
    // At the title nothing is asked.
    await game.page.click('#new-game');
    await game.waitForText('Press any key');
    assert.equal(game.questions.length, 3);
  }));

test('a game that ended is not kept: the next visit starts at the title', () =>
  withGame(async (game) => {
    await answerLoadQuestion(game, 'n');
    await game.waitForText(PROMPT);
    await game.enter('quit', '(y/n)?');
    await game.type('y');
    await game.ended();
    // Its recording leaves the store.
    await game.page.waitForFunction(async () => {
      const open = indexedDB.open('vellumore', 1);
      const database = await new Promise((done) => (open.onsuccess = () => done(open.result)));
      const store = database.transaction(['pieces']).objectStore('pieces');
      const count = await new Promise(
        (done) => (store.count().onsuccess = (e) => done(e.target.result)),
      );
      database.close();
      return count === 0;
    });
    await game.reload();
    await game.waitForText('Press any key');
    assert.equal(await game.page.$eval('#unresumed', (e) => e.hidden), true);
  }));

// What the store may hold besides a recording of this game, and what the page says of it.
const DAMAGED = [
  { name: 'no recording', pieces: [{ text: 'hello\n' }], says: /the recording is no recording/ },
  { name: 'a piece that is not deflate', pieces: [{ deflated: [1, 2, 3] }], says: /it is damaged/ },
  { name: 'a piece of no kind', pieces: [{ other: 1 }], says: /it is damaged/ },
  {
    name: 'a recording that goes astray',
    pieces: [{ text: 'vellumore-recording 1\nroll 5\n' }],
    says: /the replay of its recording failed: the replay went astray at line 2/,
  },
];

for (const damaged of DAMAGED) {
  test(`a kept game that cannot come back (${damaged.name}) is said, offered, and the page starts afresh`, async () => {
    const downloads = join(scratch, `damaged-${DAMAGED.indexOf(damaged)}`);
    await withGame(
      async (game) => {
        await game.page.evaluate(async (pieces) => {
          const open = indexedDB.open('vellumore', 1);
          open.onupgradeneeded = () => {
            open.result.createObjectStore('pieces');
            open.result.createObjectStore('owner');
          };
          const database = await new Promise((done) => (open.onsuccess = () => done(open.result)));
          const writing = database.transaction(['pieces', 'owner'], 'readwrite');
          // Another tab's store, as far as the page that plays now can tell.
          writing.objectStore('owner').put('another tab', 'run');
          writing.objectStore('pieces').clear();
          pieces.forEach((piece, i) => {
            if (piece.deflated) piece.deflated = new Uint8Array(piece.deflated);
            writing.objectStore('pieces').put(piece, i + 1);
          });
          await new Promise((done) => (writing.oncomplete = done));
          database.close();
        }, damaged.pieces);
        const errors = [];
        game.page.on('pageerror', (error) => errors.push(error.message));
        await game.reload();
        await game.waitForText('Press any key');
        const text = await game.page.$eval('#unresumed-text', (e) => e.textContent);
        assert.match(text, /^The game kept in this browser could not be resumed: /);
        assert.match(text, damaged.says);
        assert.deepEqual(errors, []);
        if (damaged.pieces[0].text) {
          await game.page.click('#unresumed-download');
          const file = await downloaded(downloads, 'kept-game.txt');
          assert.equal(readFileSync(file, 'utf8'), damaged.pieces[0].text);
        }
        // The page plays as a fresh one does, and keeps its new game.
        await answerLoadQuestion(game, 'n');
        await game.waitForText(PROMPT);
        await game.enter('s', /\n>\s*$/);
        await game.reload();
        await game.waitForText(/>s\n/);
      },
      { downloads },
    );
  });
}

test('a write the browser refuses is said once, and the game plays on', () =>
  withGame(async (game) => {
    // As a private window or a full disk refuses: every write of the site storage.
    await game.page.evaluate(() => {
      IDBObjectStore.prototype.put = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    });
    const errors = [];
    game.page.on('pageerror', (error) => errors.push(error.message));
    // Each time the status line is set, what it says.
    await game.page.evaluate(() => {
      window.said = [];
      const status = document.getElementById('status');
      new MutationObserver(() => window.said.push(status.textContent)).observe(status, {
        childList: true,
        characterData: true,
        subtree: true,
      });
    });
    await answerLoadQuestion(game, 'n');
    await game.waitForText(PROMPT);
    for (const line of ['look', 'i', 's']) await game.enter(line, /\n>\s*$/);
    const refusals = (await game.page.evaluate(() => window.said)).filter((text) =>
      text.startsWith('The browser would not keep'),
    );
    assert.equal(refusals.length, 1, 'said once');
    assert.match(
      refusals[0],
      /^The browser would not keep the running game \(QuotaExceededError\): it plays on/,
    );
    assert.deepEqual(errors, []);
  }));

test('the stored game is asked to persist once the player has played', () =>
  withGame(async (game) => {
    await game.page.evaluate(() => {
      window.persistAsked = 0;
      navigator.storage.persist = async () => {
        window.persistAsked += 1;
        return false;
      };
    });
    await answerLoadQuestion(game, 'n');
    await game.waitForText(PROMPT);
    for (const line of ['s', 'n']) await game.enter(line, /\n>\s*$/);
    assert.equal(await game.page.evaluate(() => window.persistAsked), 1);
    assert.equal(await game.status(), '', 'a refusal says nothing');
  }));
