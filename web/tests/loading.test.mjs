// The page before the game has come: the title in its HTML before any script, taken over by
// the widget with nothing moving, cell for cell as the game draws it; keys typed meanwhile kept
// for the game; and a game whose files never come.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servePage, testBrowser } from './harness.mjs';

const { browser } = testBrowser('loading');

// The page, each of its requests first passed to `route`: undefined lets it go, 'abort' refuses
// it, a promise holds it until it settles. `before` runs in each document before the page's own
// scripts.
async function openPage(route, viewport = { width: 1000, height: 700 }, before = null) {
  const server = await servePage();
  const context = await browser().createBrowserContext();
  const page = await context.newPage();
  await page.setBypassServiceWorker(true);
  await page.setViewport(viewport);
  if (before) await page.evaluateOnNewDocument(before);
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    const held = route(request.url());
    if (held === 'abort') return request.abort('internetdisconnected');
    await held;
    return request.continue();
  });
  // Held scripts hold the load event back: the document itself is enough.
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  return {
    page,
    close: async () => {
      await context.close();
      await server.close();
    },
  };
}

// The page with the game's WebAssembly held back until `release` is called, or refused.
async function pageWithGameHeld(refuse = false, viewport = undefined) {
  let release = null;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  const opened = await openPage((url) => {
    if (!url.endsWith('.wasm')) return undefined;
    return refuse ? 'abort' : released;
  }, viewport);
  return { ...opened, release };
}

// Every cell of the widget's screen: its character and colours, and the cursor.
function screenCells(page) {
  return page.evaluate(() => {
    const buffer = window.vellumorePage.terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < 25; ++y) {
      const line = buffer.getLine(buffer.viewportY + y);
      let row = '';
      for (let x = 0; x < 80; ++x) {
        const cell = line.getCell(x);
        row += `${cell.getChars() || ' '}${cell.getFgColor()}/${cell.getBgColor()};`;
      }
      rows.push(row);
    }
    return { rows, cursor: [buffer.cursorX, buffer.cursorY] };
  });
}

const titleShown = (page) =>
  page.waitForFunction(
    () =>
      window.vellumorePage &&
      window.vellumorePage.terminal.buffer.active
        .getLine(0)
        .translateToString()
        .startsWith('@@@ Vellumore @@@'),
    { timeout: 30000 },
  );

test('the title stands before the game has come, cell for cell as the game then draws it', async () => {
  const held = await pageWithGameHeld();
  try {
    await titleShown(held.page);
    const before = await screenCells(held.page);
    assert.equal(await held.page.evaluate(() => window.vellumorePage.game), null);
    // Light green (10) on green (2), the game's colours, down to the last line's blanks.
    assert.match(before.rows[17], /^@10\/2;@10\/2;@10\/2; 10\/2;P10\/2;r10\/2;/);
    assert.match(before.rows[24], /^( 10\/2;){80}$/);
    held.release();
    await held.page.waitForFunction(() => window.vellumorePage.running, { timeout: 30000 });
    assert.deepEqual(await screenCells(held.page), before);
  } finally {
    await held.close();
  }
});

test('a game whose files never come is said so beside "Reload the page"; the title stays', async () => {
  const held = await pageWithGameHeld(true);
  try {
    await titleShown(held.page);
    await held.page.waitForFunction(() => !document.getElementById('ended').hidden);
    const ended = await held.page.$eval('#ended-text', (element) => element.textContent);
    assert.match(ended, /^The game could not be loaded: .*Reload the page to try again/);
    assert.equal(await held.page.$eval('#reload', (element) => element.hidden), false);
    assert.equal(await held.page.$eval('#play-again', (element) => element.hidden), true);
    await held.page.click('#download');
    assert.equal(
      await held.page.$eval('#status', (element) => element.textContent),
      'The game could not be loaded: reload the page to try again.',
    );
  } finally {
    await held.close();
  }
});

test('on a phone the reading view holds the title before the game has come, and only once after', async () => {
  const held = await pageWithGameHeld(false, {
    width: 390,
    height: 844,
    isMobile: true,
    hasTouch: true,
  });
  try {
    const readingLines = () => held.page.evaluate(() => window.vellumorePage.reading.lines());
    await held.page.waitForFunction(
      () => window.vellumorePage && window.vellumorePage.reading.lines().length > 0,
    );
    const before = await readingLines();
    assert.equal(before[0], '@@@ Vellumore @@@');
    assert.equal(before.at(-1), '@@@ Press any key to continue @@@');
    held.release();
    await held.page.waitForFunction(() => window.vellumorePage.running, { timeout: 30000 });
    await held.page.tap('#reading-input');
    await held.page.keyboard.type(' ');
    await held.page.waitForFunction(() =>
      window.vellumorePage.reading.lines().includes('Are you playing a saved game (y/n)?'),
    );
    const after = await readingLines();
    assert.deepEqual(after.slice(0, before.length), before);
    assert.equal(after.filter((line) => line === '@@@ Vellumore @@@').length, 1);
  } finally {
    await held.close();
  }
});

// The page with every script file held back (the page's, the widget's, the game's) until
// `release` is called, and with `gameApart` the game's WebAssembly until `releaseGame` is;
// the layout shifts added up in `window.shifted`.
async function pageWithScriptsHeld(
  viewport = undefined,
  choices = null,
  { gameApart = false } = {},
) {
  let release = null;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  let releaseGame = null;
  const gameReleased = new Promise((resolve) => {
    releaseGame = resolve;
  });
  const before = `window.shifted = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.shifted += entry.value;
    }).observe({ type: 'layout-shift', buffered: true });
    ${choices ? `localStorage.setItem('vellumore/choices', ${JSON.stringify(JSON.stringify(choices))});` : ''}`;
  const opened = await openPage(
    (url) => {
      if (gameApart && url.endsWith('.wasm')) return gameReleased;
      return /\/(main|xterm|vellumore)\.[0-9a-f]{8}\.m?js$/.test(url) ? released : undefined;
    },
    viewport,
    before,
  );
  // The cursor stands still, so that two pictures of the screen are alike.
  await opened.page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  return { ...opened, release, releaseGame };
}

const firstScreenLines = (page) =>
  page.$eval('#first-screen', (element) => element.textContent.split('\n'));
const widgetLines = (page) =>
  page.evaluate(() => {
    const buffer = window.vellumorePage.terminal.buffer.active;
    return Array.from({ length: 25 }, (_, y) => buffer.getLine(y).translateToString());
  });

// The game's answer to its first key (the question about a saved game), drawn the moment the
// key is typed before the game has come, and the game's own drawing of it changing nothing.

const ANSWER = 'Are you playing a saved game (y/n)?';

// Every write the widget is given from now on, kept in `window.widgetWrites`.
const watchWidgetWrites = (page) =>
  page.evaluate(() => {
    const { terminal } = window.vellumorePage;
    const write = terminal.write.bind(terminal);
    window.widgetWrites = [];
    terminal.write = (text, ...rest) => {
      if (text !== '') window.widgetWrites.push(text);
      return write(text, ...rest);
    };
  });

// Once the game has taken `count` keys, and so drawn its answer to the last and waits again.
async function gameTookKeys(page, count = 1) {
  await page.waitForFunction(
    (count) => {
      const game = window.vellumorePage && window.vellumorePage.game;
      if (!game || !window.vellumorePage.running) return false;
      const at = game._vellumore_recording();
      const text = new TextDecoder().decode(game.HEAPU8.subarray(at, game.HEAPU8.indexOf(0, at)));
      return (text.match(/^key /gm) || []).length >= count;
    },
    { timeout: 30000, polling: 50 },
    count,
  );
  // What the widget was given is drawn (the watch of its writes leaves this one out).
  await page.evaluate(() => new Promise((done) => window.vellumorePage.terminal.write('', done)));
}

const readingLines = (page) => page.evaluate(() => window.vellumorePage.reading.lines());

// What the game itself draws for `keys` typed at its title once it plays: the screen's cells and
// the reading view's lines.
async function drawnByTheGame(keys) {
  const opened = await openPage(() => undefined);
  try {
    await opened.page.waitForFunction(() => window.vellumorePage && window.vellumorePage.running, {
      timeout: 30000,
    });
    await opened.page.click('#terminal');
    for (const key of keys) await opened.page.keyboard.press(key);
    await gameTookKeys(opened.page, keys.length);
    return { cells: await screenCells(opened.page), lines: await readingLines(opened.page) };
  } finally {
    await opened.close();
  }
}

// The picture of an element once the page has painted all it had to: two pictures a pair of
// frames apart alike (a busy machine may take some frames to paint what the widget took in).
async function settledPicture(page, element) {
  let last = await element.screenshot();
  for (let tries = 0; tries < 20; ++tries) {
    await page.evaluate(
      () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
    );
    const next = await element.screenshot();
    if (Buffer.compare(last, next) === 0) return next;
    last = next;
  }
  return last;
}

// The game let come: its own drawing of the answer shown already draws nothing again, and the
// screen (its cells and its picture) and the reading view stay those the game itself shows.
async function gameChangesNothing(held, theGames, drawn, before) {
  await watchWidgetWrites(held.page);
  held.releaseGame();
  await gameTookKeys(held.page);
  assert.deepEqual(await held.page.evaluate(() => window.widgetWrites), [], 'nothing drawn again');
  assert.deepEqual(await screenCells(held.page), theGames.cells, "the game's own screen");
  const after = await settledPicture(held.page, drawn);
  assert.ok(Buffer.compare(before, after) === 0, 'the game looked the same');
  assert.deepEqual(await readingLines(held.page), theGames.lines);
}

test('the title, and the answer to a key typed before any script, stand in the HTML as the game draws them', async () => {
  const cases = [
    { choices: null },
    { choices: { reading: null, contrast: true, fontSize: 14 } },
    // The key pressed with the keyboard nowhere, the page's HTML alone there.
    { choices: null, key: 'Enter', first: ANSWER },
  ];
  for (const { choices, key = null, first = '@@@ Vellumore @@@' } of cases) {
    const theGames = key ? await drawnByTheGame([key]) : null;
    const held = await pageWithScriptsHeld(undefined, choices, { gameApart: key !== null });
    try {
      await held.page.waitForSelector('#first-screen');
      if (key) await held.page.keyboard.press(key);
      const lines = await firstScreenLines(held.page);
      assert.equal(lines.length, 25);
      assert.equal(lines[0].trimEnd(), first);
      // The reading view's log, behind the screen, holds the same lines for a screen reader.
      const logged = await held.page.$$eval('#reading-log .line', (all) =>
        all.map((line) => line.textContent),
      );
      if (theGames) assert.deepEqual(logged, theGames.lines, 'the lines the game shows');
      else assert.deepEqual(logged, lines.map((line) => line.trimEnd()).slice(0, logged.length));
      assert.equal(logged.at(-1), key ? ANSWER : '@@@ Press any key to continue @@@');
      const drawn = await held.page.$('#terminal');
      const before = await drawn.screenshot();
      held.release();
      await held.page.waitForFunction(
        () => window.vellumorePage && !document.getElementById('first-screen'),
        { timeout: 30000 },
      );
      assert.deepEqual(await widgetLines(held.page), lines, 'the widget draws the same cells');
      const after = await drawn.screenshot();
      assert.ok(
        Buffer.compare(before, after) === 0,
        `the screen looked the same (${JSON.stringify(choices)}, ${key})`,
      );
      assert.deepEqual(await readingLines(held.page), logged);
      if (theGames) await gameChangesNothing(held, theGames, drawn, before);
      assert.equal(await held.page.evaluate(() => window.shifted), 0, 'nothing moved');
    } finally {
      await held.close();
    }
  }
});

test('a key typed before the game has come is the game’s first key, before any script too', async () => {
  const ways = [
    { name: 'the game held', open: () => pageWithGameHeld(), ready: titleShown, click: true },
    {
      name: 'every script held',
      open: () => pageWithScriptsHeld(),
      ready: (page) => page.waitForSelector('#first-screen'),
      click: false, // the keyboard is nowhere: the page's own
    },
  ];
  for (const { name, open, ready, click } of ways) {
    const held = await open();
    try {
      await ready(held.page);
      if (click) await held.page.click('#terminal');
      await held.page.keyboard.press('Enter');
      held.release();
      await held.page.waitForFunction(
        () =>
          window.vellumorePage &&
          window.vellumorePage.terminal.buffer.active
            .getLine(0)
            .translateToString()
            .startsWith('Are you playing a saved game (y/n)?'),
        { timeout: 30000 },
      );
    } catch (failure) {
      throw new Error(`${name}: ${failure.message}`);
    } finally {
      await held.close();
    }
  }
});

test('a key typed before the first screen’s own script has run is kept, answered and taken once', async () => {
  let release = null;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  // The key comes as the page's first inline script sets its keeping out, before the rest of
  // the HTML (the answer, the first screen's script) has been read.
  const pressEarly = `let early;
    Object.defineProperty(window, 'vellumoreEarlyKeys', {
      configurable: true,
      get: () => early,
      set(value) {
        early = value;
        document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      },
    });`;
  const held = await openPage(
    (url) => (/\/(main|xterm|vellumore)\.[0-9a-f]{8}\.m?js$/.test(url) ? released : undefined),
    undefined,
    pressEarly,
  );
  try {
    const lines = await firstScreenLines(held.page);
    assert.equal(lines[0].trimEnd(), ANSWER);
    release();
    await gameTookKeys(held.page);
    assert.equal((await widgetLines(held.page))[0].trimEnd(), ANSWER);
    const keys = await held.page.evaluate(() => {
      const game = window.vellumorePage.game;
      const at = game._vellumore_recording();
      const text = new TextDecoder().decode(game.HEAPU8.subarray(at, game.HEAPU8.indexOf(0, at)));
      return text.match(/^key .*$/gm);
    });
    assert.deepEqual(keys, ['key 13']);
  } finally {
    await held.close();
  }
});

test('on a phone the reading view shows the title before any script has come', async () => {
  const held = await pageWithScriptsHeld({ width: 390, height: 844, isMobile: true });
  try {
    const shown = await held.page.evaluate(() => ({
      screen: !document.getElementById('terminal').hidden,
      behind: document.getElementById('reading').classList.contains('behind-screen'),
      first: document.querySelector('#reading-log .line').textContent,
    }));
    assert.deepEqual(shown, { screen: false, behind: false, first: '@@@ Vellumore @@@' });
    held.release();
    await held.page.waitForFunction(() => window.vellumorePage, { timeout: 30000 });
    const lines = await held.page.evaluate(() => window.vellumorePage.reading.lines());
    assert.equal(lines.filter((line) => line === '@@@ Vellumore @@@').length, 1);
  } finally {
    await held.close();
  }
});

test('a first key typed once the widget is there is answered at once, as the game then draws it', async () => {
  const theGames = await drawnByTheGame(['Enter']);
  const held = await pageWithScriptsHeld(undefined, null, { gameApart: true });
  try {
    held.release();
    await titleShown(held.page);
    await held.page.waitForFunction(() => !document.getElementById('first-screen'));
    await held.page.click('#terminal');
    await held.page.keyboard.press('Enter');
    await held.page.waitForFunction(
      (answer) =>
        window.vellumorePage.terminal.buffer.active
          .getLine(0)
          .translateToString()
          .startsWith(answer),
      {},
      ANSWER,
    );
    assert.equal(await held.page.evaluate(() => window.vellumorePage.game), null);
    assert.deepEqual(await readingLines(held.page), theGames.lines);
    // The widget paints what it took in at a next frame: the picture once it has.
    const drawn = await held.page.$('#terminal');
    const before = await settledPicture(held.page, drawn);
    await gameChangesNothing(held, theGames, drawn, before);
  } finally {
    await held.close();
  }
});

test('keys typed past the answer before the game has come end where the game takes them', async () => {
  // The load question answered too, before any script: the game goes on from the title.
  const theGames = await drawnByTheGame(['Enter', 'n']);
  const held = await pageWithScriptsHeld(undefined, null, { gameApart: true });
  try {
    await held.page.waitForSelector('#first-screen');
    await held.page.keyboard.press('Enter');
    await held.page.keyboard.press('n');
    held.release();
    held.releaseGame();
    await gameTookKeys(held.page, 2);
    assert.deepEqual(await screenCells(held.page), theGames.cells, "the game's own screen");
    assert.deepEqual(await readingLines(held.page), theGames.lines);
  } finally {
    await held.close();
  }
});

test('on a phone the reading view holds the answer to a key typed before any script', async () => {
  const theGames = await drawnByTheGame(['Enter']);
  const held = await pageWithScriptsHeld({ width: 390, height: 844, isMobile: true }, null, {
    gameApart: true,
  });
  try {
    await held.page.waitForSelector('#reading-log .line');
    await held.page.keyboard.press('Enter');
    assert.deepEqual(
      await held.page.$$eval('#reading-log .line', (all) => all.map((line) => line.textContent)),
      theGames.lines,
    );
    held.release();
    held.releaseGame();
    await gameTookKeys(held.page);
    assert.deepEqual(await readingLines(held.page), theGames.lines, 'each line once');
  } finally {
    await held.close();
  }
});
