// The page's figures, measured in headless chromium on localhost (run by `make web-bench`):
// navigation to the title on the screen, the bytes a player downloads for the game itself,
// and the time from a key event to its echo in the widget's buffer.
import { gzipSync } from 'node:zlib';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { servePage, launchBrowser, PAGE_DIR } from '../web/tests/harness.mjs';

const LOADS = 10;
const KEYS = 40;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// From the start of each navigation to the title's first line drawn in the page's DOM rows:
// every load in a fresh browser context (nothing cached), or all in one context, reloaded.
async function timesToTitle(browser, url, { fresh }) {
  const watch = () => {
    new MutationObserver((changes, observer) => {
      const rows = document.querySelector('.xterm-rows');
      if (rows && rows.textContent.includes('@@@ Vellumore @@@')) {
        window.titleShownAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, childList: true, characterData: true });
  };
  const times = [];
  let context = null;
  let page = null;
  for (let i = 0; i < LOADS; ++i) {
    if (fresh || !page) {
      if (context) await context.close();
      context = await browser.createBrowserContext();
      page = await context.newPage();
      await page.evaluateOnNewDocument(watch);
    }
    await page.goto(url);
    await page.waitForFunction(() => window.titleShownAt !== undefined);
    times.push(await page.evaluate(() => window.titleShownAt));
  }
  await context.close();
  return times;
}

// From each keydown to the write that puts its character into the buffer, at the prompt.
async function keyToEcho(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  const screen = () =>
    page.evaluate(() => {
      const buffer = window.vellumorePage.terminal.buffer.active;
      let text = '';
      for (let i = 0; i < 25; ++i) text += buffer.getLine(i).translateToString(true) + '\n';
      return text;
    });
  await page.waitForFunction(() => window.vellumorePage && window.vellumorePage.running);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() =>
    window.vellumorePage.terminal.buffer.active
      .getLine(0)
      .translateToString()
      .startsWith('Are you playing'),
  );
  await page.keyboard.type('n');
  const promptBy = Date.now() + 10000;
  while (!(await screen()).includes('>')) {
    if (Date.now() > promptBy) throw new Error('the prompt never came');
    await new Promise((r) => setTimeout(r, 20));
  }
  await page.evaluate(() => {
    const terminal = window.vellumorePage.terminal;
    window.echoTimes = [];
    let pressedAt = null;
    document.addEventListener(
      'keydown',
      () => {
        pressedAt = performance.now();
      },
      true,
    );
    terminal.onWriteParsed(() => {
      if (pressedAt === null) return;
      window.echoTimes.push(performance.now() - pressedAt);
      pressedAt = null;
    });
  });
  for (let i = 0; i < KEYS; ++i) {
    await page.keyboard.press(i % 2 ? 'Backspace' : 'x');
    await page.waitForFunction((n) => window.echoTimes.length > n, {}, i);
  }
  const times = await page.evaluate(() => window.echoTimes);
  await context.close();
  return times;
}

const server = await servePage();
const chromium = await launchBrowser();
try {
  const cold = await timesToTitle(chromium.browser, server.url, { fresh: true });
  const warm = await timesToTitle(chromium.browser, server.url, { fresh: false });
  // The game's own files on the way to the title: all but the widget's, the icons, the
  // manifest and the service worker, which the page asks for after it has loaded.
  const gameBytes = readdirSync(PAGE_DIR)
    .filter((name) => /\.(html|m?js|css|wasm)$/.test(name) && !/^(xterm|sw)\./.test(name))
    .map((name) => gzipSync(readFileSync(join(PAGE_DIR, name)), { level: 9 }).length)
    .reduce((a, b) => a + b, 0);
  const echoes = await keyToEcho(chromium.browser, server.url);

  console.log('| What | Figure | Target |');
  console.log('|---|---|---|');
  const loads = (times) =>
    `${median(times).toFixed(0)} ms median, ` +
    `${Math.max(...times).toFixed(0)} ms max over ${LOADS} loads`;
  console.log(`| navigation to the title on screen, nothing cached | ${loads(cold)} | <= 300 ms |`);
  console.log(`| the same, reloaded in one browser context | ${loads(warm)} | <= 300 ms |`);
  console.log(
    `| .wasm + .js gzipped, without the widget | ${(gameBytes / 1024).toFixed(1)} KB | <= 120 KB |`,
  );
  console.log(
    `| key event to its echo in the buffer | ${median(echoes).toFixed(1)} ms median, ` +
      `${Math.max(...echoes).toFixed(1)} ms max over ${echoes.length} keys | <= 16 ms |`,
  );
} finally {
  await chromium.close();
  await server.close();
}
