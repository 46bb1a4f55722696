// "Share a link": a game's link opened in a fresh browser replays it and plays on; a link to a
// moment opens paused there; the replay's controls step back and forth to the very screens the
// game showed when it was played, under names a screen reader reads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testBrowser, answerLoadQuestion, GamePage } from './harness.mjs';
import { servePage } from './harness.mjs';

const { browser } = testBrowser('share');

const COMMANDS = ['look', 's', 'e', 'list', 'w', 'n', 'u', 'look'];
const PROMPT = /\n>\s*$/;

// A game played in a context of its own: the screen at each command (0: the title), and its
// page left open to share from.
async function playedGame(url) {
  const game = await GamePage.open(browser(), url);
  const screens = [await game.lines()];
  await answerLoadQuestion(game, 'n');
  await game.waitForText(PROMPT);
  for (const command of COMMANDS) {
    await game.enter(command, PROMPT);
    screens.push(await game.lines());
  }
  return { game, screens };
}

async function shared(game) {
  await game.page.click('#share');
  await game.page.waitForFunction(() => !document.getElementById('shared').hidden);
  return game.page.$eval('#share-link', (field) => field.value);
}

// Where the replay stands, as its controls show it, once it stands paused at `command`.
async function standsAt(game, command) {
  await game.page.waitForFunction(
    (command) => {
      const stands = window.vellumorePage.replayStands;
      return stands && stands.paused && stands.command === command && !window.vellumorePage.holding;
    },
    { timeout: 10000 },
    command,
  );
  await game.page.waitForFunction(
    (text) => document.getElementById('replay-where').textContent === text,
    {},
    `command ${command} of ${COMMANDS.length}`,
  );
  return game.lines();
}

// The screen settles on what it shows at a command: waits until two readings agree with it.
async function screenAt(game, expected, timeout = 10000) {
  await game.page.waitForFunction(
    (expected) => {
      const buffer = window.vellumorePage.terminal.buffer.active;
      for (let i = 0; i < 25; ++i) {
        const line = buffer
          .getLine(buffer.viewportY + i)
          .translateToString(true)
          .trimEnd();
        if (line !== expected[i]) return false;
      }
      return true;
    },
    { timeout, polling: 50 },
    expected,
  );
}

test('a shared link replays the game in a fresh browser, steps to the very screens, plays on', async () => {
  const server = await servePage();
  const { game, screens } = await playedGame(server.url);
  const others = [];
  try {
    const link = await shared(game);
    assert.ok(link.startsWith(`${server.url.replace(/\/$/, '')}/#replay=`), link);
    assert.match(await game.status(), /link/);

    // The whole game replayed, and played on. It waits as long as the player took over each
    // key: on a busy machine, seconds.
    const whole = await GamePage.open(browser(), link);
    others.push(whole);
    await screenAt(whole, screens[COMMANDS.length], 60000);
    assert.equal(await whole.page.evaluate(() => location.hash), '', 'the address forgets it');
    await whole.page.waitForFunction(() => document.getElementById('replay-controls').hidden);
    await whole.enter('i', /You are carrying[^]*\n>\s*$/);

    // A link to a moment: paused at command 4, stepped forth and back to the screens played.
    const at = link.replace('#replay=', '#at=4&replay=');
    const moment = await GamePage.open(browser(), at);
    others.push(moment);
    assert.deepEqual(await standsAt(moment, 4), screens[4]);
    assert.equal(await moment.page.$eval('#replay-pause', (b) => b.textContent), 'Play');
    await moment.page.click('#replay-next');
    assert.deepEqual(await standsAt(moment, 5), screens[5]);
    for (const back of [4, 3, 2, 1, 0]) {
      await moment.page.click('#replay-previous');
      assert.deepEqual(await standsAt(moment, back), screens[back], `back at ${back}`);
    }
    // The keys of the replay on the screen: Right steps on, as the button does.
    await moment.page.focus('#terminal textarea');
    await moment.press('ArrowRight');
    await moment.press('ArrowRight');
    assert.deepEqual(await standsAt(moment, 2), screens[2]);
    // The reading view follows: the game's lines up to there, the last turn said.
    const said = await moment.page.$eval('#said', (region) => region.textContent);
    assert.ok(said.length > 0, 'the step was said');
    const reading = await moment.page.evaluate(() => window.vellumorePage.reading.lines());
    assert.ok(
      reading.some((line) => line.startsWith('>s')),
      reading.join('\n'),
    );
    assert.ok(!reading.some((line) => line.startsWith('>e')), 'nothing after the step');

    // A link made while paused opens at that command, paused there.
    const again = await shared(moment);
    assert.match(again, /#at=2&replay=/);
    const third = await GamePage.open(browser(), again);
    others.push(third);
    assert.deepEqual(await standsAt(third, 2), screens[2]);

    // Played on from here: the rest of the recording is dropped, the game takes the keys.
    await moment.page.click('#replay-live');
    await moment.page.waitForFunction(() => document.getElementById('replay-controls').hidden);
    await moment.enter('e', 'In the Village Shop');
    await screenAt(moment, screens[3]);
  } finally {
    for (const other of others) await other.close();
    await game.close();
    await server.close();
  }
});

test("the replay's controls have names a screen reader reads, and say where it stands", async () => {
  const server = await servePage();
  const { game } = await playedGame(server.url);
  try {
    const link = (await shared(game)).replace('#replay=', '#at=3&replay=');
    const moment = await GamePage.open(browser(), link);
    try {
      await standsAt(moment, 3);
      const names = (await moment.accessibilityNodes())
        .filter((node) => node.role === 'button')
        .map((node) => node.name);
      for (const name of [
        'Play',
        'Previous command',
        'Next command',
        'Slower',
        'Faster',
        'Play on from here',
      ])
        assert.ok(names.includes(name), `${name} in ${names}`);
      const group = await moment.page.$eval('#replay-controls', (e) =>
        e.getAttribute('aria-label'),
      );
      assert.equal(group, 'Replay');
      assert.equal(await moment.page.$eval('#replay-speed', (e) => e.textContent), 'Speed 1×');
      await moment.page.click('#replay-faster');
      await moment.page.waitForFunction(
        () => document.getElementById('replay-speed').textContent === 'Speed 2×',
      );
      await moment.page.click('#replay-slower');
      await moment.page.click('#replay-slower');
      await moment.page.waitForFunction(
        () => document.getElementById('replay-speed').textContent === 'Speed 0.5×',
      );
      await moment.close();
    } catch (failure) {
      await moment.close();
      throw failure;
    }
  } finally {
    await game.close();
    await server.close();
  }
});

test('a link that holds no recording is said in a line, and the page starts afresh', async () => {
  const server = await servePage();
  try {
    for (const [fragment, said] of [
      [
        '#replay=not-deflate',
        'The link holds no recording the page can read: the page starts afresh.',
      ],
      // "hello\n", deflated: no recording.
      ['#replay=y0jNycnnAgA', /^The link's recording cannot be replayed: it is no recording/],
    ]) {
      const game = await GamePage.open(browser(), server.url + fragment);
      try {
        await game.waitForText('Press any key');
        const status = await game.status();
        if (typeof said === 'string') assert.equal(status, said);
        else assert.match(status, said);
        assert.equal(await game.page.$eval('#replay-controls', (e) => e.hidden), true);
      } finally {
        await game.close();
      }
    }
  } finally {
    await server.close();
  }
});

test('offline, the page kept by its service worker opens a link at its moment', async () => {
  const server = await servePage();
  const game = await GamePage.open(browser(), server.url, {
    virtualTime: false,
    serviceWorker: true,
  });
  let opened = null;
  try {
    await game.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
      }
    });
    await answerLoadQuestion(game, 'n');
    await game.waitForText(PROMPT);
    await game.enter('s', 'By a large Fountain');
    const screen = await game.lines();
    await game.enter('e', 'In the Village Shop');
    const link = (await shared(game)).replace('#replay=', '#at=1&replay=');
    await server.close(); // nothing answers any more: the service worker serves the page
    opened = await GamePage.open(browser(), link, {
      virtualTime: false,
      serviceWorker: true,
      context: game.context,
    });
    await game.page.close();
    await opened.page.waitForFunction(
      () => window.vellumorePage.replayStands && window.vellumorePage.replayStands.command === 1,
      { timeout: 20000 },
    );
    await screenAt(opened, screen);
  } finally {
    await (opened || game).close();
    await server.close();
  }
});
