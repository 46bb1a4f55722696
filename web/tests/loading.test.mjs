// The page before the game has come: the title drawn at once, cell for cell as the game draws
// it; keys typed meanwhile kept for the game; and a game whose files never come.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servePage, testBrowser } from './harness.mjs';

const { browser } = testBrowser('loading');

// The page, each of its requests first passed to `route`: undefined lets it go, 'abort' refuses
// it, a promise holds it until it settles.
async function openPage(route, viewport = { width: 1000, height: 700 }) {
  const server = await servePage();
  const context = await browser().createBrowserContext();
  const page = await context.newPage();
  await page.setBypassServiceWorker(true);
  await page.setViewport(viewport);
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    const held = route(request.url());
    if (held === 'abort') return request.abort('internetdisconnected');
    await held;
    return request.continue();
  });
  await page.goto(server.url);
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

test('a key typed before the game has come is the game’s first key', async () => {
  const held = await pageWithGameHeld();
  try {
    await titleShown(held.page);
    await held.page.click('#terminal');
    await held.page.keyboard.press('Enter');
    held.release();
    await held.page.waitForFunction(
      () =>
        window.vellumorePage.terminal.buffer.active
          .getLine(0)
          .translateToString()
          .startsWith('Are you playing a saved game (y/n)?'),
      { timeout: 30000 },
    );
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
