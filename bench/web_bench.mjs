// The page's figures, measured in headless chromium on localhost (run by `make web-bench`), side
// by side in one run with two pages to set them against: a minimal page that only shows the
// same terminal widget with one line, and a blank page with that line as text. For each: the
// navigation to the title painted, nothing cached, on this machine's loopback and on a slow
// link; for the game also its own files' bytes, where its main thread's time goes before the
// title, the time from a key event to its echo in the widget's buffer, and lighthouse's scores.
import { gzipSync } from 'node:zlib';
import {
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  writeFileSync,
  copyFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servePage, launchBrowser, PAGE_DIR, ROOT } from '../web/tests/harness.mjs';

const XTERM_PACKAGE = join(ROOT, 'web', 'node_modules', '@xterm', 'xterm');

const LOADS = 10;
const SLOW_LOADS = 3;
const KEYS = 40;
const TITLE = '@@@ Vellumore @@@';
// 1.6 Mbit/s both ways, 150 ms each way: a slow mobile link.
const SLOW_LINK = {
  offline: false,
  latency: 150,
  downloadThroughput: 200000,
  uploadThroughput: 200000,
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The two pages to measure the game against, in a folder of their own, with the widget's
// files of the built page.
function referencePages() {
  const dir = mkdtempSync(join(tmpdir(), 'vellumore-bench-'));
  // The widget's module as the page has it, and its style sheet from its package (the page
  // has that inlined in index.html).
  const widget = (ending) =>
    readdirSync(PAGE_DIR).find((name) => name.startsWith('xterm.') && name.endsWith(ending)) ||
    `xterm${ending}`;
  copyFileSync(join(PAGE_DIR, widget('.mjs')), join(dir, widget('.mjs')));
  copyFileSync(join(XTERM_PACKAGE, 'css', 'xterm.css'), join(dir, widget('.css')));
  const head = '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n';
  // The minimal page's script is a file of its own, as the game's are: written inline, its
  // text would hold the title's line, and the title would count as shown before the widget
  // had even loaded.
  writeFileSync(
    join(dir, 'xterm.html'),
    `${head}<title>xterm.js</title>\n<link rel="stylesheet" href="${widget('.css')}">\n` +
      `<link rel="modulepreload" href="${widget('.mjs')}">\n</head>\n` +
      '<body>\n<div id="terminal"></div>\n<script type="module" src="minimal.mjs"></script>\n' +
      '</body>\n</html>\n',
  );
  writeFileSync(
    join(dir, 'minimal.mjs'),
    `import { Terminal } from './${widget('.mjs')}';\n` +
      'const terminal = new Terminal({ cols: 80, rows: 25, fontSize: 18,\n' +
      '  fontFamily: \'"DejaVu Sans Mono", "Liberation Mono", monospace\' });\n' +
      `terminal.open(document.getElementById('terminal'));\nterminal.write('${TITLE}');\n`,
  );
  writeFileSync(
    join(dir, 'blank.html'),
    `${head}<title>blank</title>\n</head>\n<body>\n<pre>${TITLE}</pre>\n</body>\n</html>\n`,
  );
  return dir;
}

// In the page, from the start of the navigation: the frame after the title's line came into
// the document.
function watchForTheTitle(title) {
  new MutationObserver((changes, observer) => {
    if (!document.body || !document.body.textContent.includes(title)) return;
    observer.disconnect();
    requestAnimationFrame(() => {
      window.titleShownAt = performance.now();
    });
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// One load of the page in a fresh browser context (nothing cached, no service worker); for the
// game also when it plays (its title stands before its WebAssembly has come).
async function timeToTitle(browser, url, link, game = false) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    if (link) {
      const session = await page.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', link);
    }
    await page.evaluateOnNewDocument(watchForTheTitle, TITLE);
    await page.goto(url);
    await page.waitForFunction(() => window.titleShownAt !== undefined, { timeout: 60000 });
    const shownAt = await page.evaluate(() => window.titleShownAt);
    let playsAt = null;
    if (game) {
      await page.waitForFunction(() => window.vellumorePage.running, { timeout: 60000 });
      playsAt = await page.evaluate(() => performance.now());
    }
    // Where the main thread's time went on the way there.
    const metrics = await page.metrics();
    return { shownAt, playsAt, metrics };
  } finally {
    await context.close();
  }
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

// Lighthouse (bench/package.json) on Debian's chromium, with its mobile and desktop profiles:
// the scores, the layout shift, and every audit that did not pass in full.
async function lighthouseOf(url) {
  let lighthouse;
  let chromeLauncher;
  let desktop;
  try {
    ({ default: lighthouse } = await import('lighthouse'));
    chromeLauncher = await import('chrome-launcher');
    ({ default: desktop } = await import('lighthouse/core/config/desktop-config.js'));
  } catch {
    return null; // bench/node_modules is there after `make web-bench`'s npm ci
  }
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu'],
  });
  const results = [];
  try {
    for (const [profile, config] of [
      ['mobile', undefined],
      ['desktop', desktop],
    ]) {
      const run = await lighthouse(
        url,
        { port: chrome.port, output: 'json', logLevel: 'error' },
        config,
      );
      const { categories, audits } = run.lhr;
      const failing = Object.values(audits)
        .filter(
          (audit) =>
            audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative',
        )
        .filter(
          (audit) =>
            audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable',
        )
        .map((audit) => audit.id);
      results.push({
        profile,
        scores: Object.fromEntries(
          Object.entries(categories).map(([id, category]) => [id, category.score]),
        ),
        layoutShift: audits['cumulative-layout-shift'].numericValue,
        largestPaint: audits['largest-contentful-paint'].numericValue,
        blocking: audits['total-blocking-time'].numericValue,
        failing,
      });
    }
  } finally {
    await chrome.kill();
  }
  return results;
}

const referenceDir = referencePages();
const server = await servePage();
const references = await servePage(referenceDir);
const pages = [
  ['the game', server.url],
  ['minimal xterm.js page', `${references.url}xterm.html`],
  ['blank page', `${references.url}blank.html`],
];
const chromium = await launchBrowser();
try {
  const cold = new Map(pages.map(([name]) => [name, []]));
  const slow = new Map(pages.map(([name]) => [name, []]));
  const gameMetrics = [];
  const plays = { cold: [], slow: [] };
  // Round by round, so that whatever else the machine does falls on all three alike.
  for (let round = 0; round < LOADS; ++round) {
    for (const [name, url] of pages) {
      const game = name === 'the game';
      const { shownAt, playsAt, metrics } = await timeToTitle(chromium.browser, url, null, game);
      cold.get(name).push(shownAt);
      if (game) gameMetrics.push(metrics);
      if (game) plays.cold.push(playsAt);
    }
  }
  for (let round = 0; round < SLOW_LOADS; ++round) {
    for (const [name, url] of pages) {
      const game = name === 'the game';
      const { shownAt, playsAt } = await timeToTitle(chromium.browser, url, SLOW_LINK, game);
      slow.get(name).push(shownAt);
      if (game) plays.slow.push(playsAt);
    }
  }
  const ownFiles = readdirSync(PAGE_DIR).filter(
    (name) => /\.(html|m?js|css|wasm)$/.test(name) && !/^(xterm|sw)\./.test(name),
  );
  const gzipped = (names) =>
    names.map((name) => gzipSync(readFileSync(join(PAGE_DIR, name)), { level: 9 }).length);
  const gameBytes = gzipped(ownFiles).reduce((a, b) => a + b, 0);
  const wasmBytes = gzipped(ownFiles.filter((name) => name.endsWith('.wasm')))[0];
  const echoes = await keyToEcho(chromium.browser, server.url);

  const ms = (value) => `${value.toFixed(0)} ms`;
  console.log('| What | the game | minimal xterm.js page | blank page | game / xterm.js |');
  console.log('|---|---|---|---|---|');
  for (const [label, times] of [
    ['cold load to the painted title (median of ' + LOADS + ')', cold],
    ['the same on a 1.6 Mbit/s, 150 ms link (median of ' + SLOW_LOADS + ')', slow],
  ]) {
    const [game, minimal, blank] = pages.map(([name]) => median(times.get(name)));
    console.log(
      `| ${label} | ${ms(game)} | ${ms(minimal)} | ${ms(blank)} | ${(game / minimal).toFixed(2)}x |`,
    );
  }
  console.log(
    `| the game playing, its title shown before: cold / on the slow link | ${ms(median(plays.cold))} / ${ms(median(plays.slow))} | | | |`,
  );
  console.log('');
  console.log('| What | Figure |');
  console.log('|---|---|');
  console.log(
    `| the game's own files gzipped (wasm, js, page scripts, html, css) | ${(gameBytes / 1024).toFixed(1)} KB (the .wasm ${(wasmBytes / 1024).toFixed(1)} KB) |`,
  );
  const middle = (key) => median(gameMetrics.map((metrics) => metrics[key] * 1000));
  console.log(
    `| the game's main thread up to the title (median) | ${ms(middle('TaskDuration'))} in tasks: ` +
      `${ms(middle('ScriptDuration'))} script, ${ms(middle('LayoutDuration'))} layout, ` +
      `${ms(middle('RecalcStyleDuration'))} style |`,
  );
  console.log(
    `| key event to its echo in the buffer | ${median(echoes).toFixed(2)} ms median, ${Math.max(...echoes).toFixed(1)} ms max over ${echoes.length} keys |`,
  );

  const audits = await lighthouseOf(server.url);
  if (!audits) {
    console.log('\nlighthouse: not installed (npm ci in bench/)');
  } else {
    console.log('');
    console.log(
      '| Lighthouse | performance | accessibility | best practices | SEO | layout shift | largest paint | blocking | not passed in full |',
    );
    console.log('|---|---|---|---|---|---|---|---|---|');
    for (const { profile, scores, layoutShift, largestPaint, blocking, failing } of audits) {
      console.log(
        `| ${profile} | ${scores.performance} | ${scores.accessibility} | ${scores['best-practices']} | ${scores.seo} | ` +
          `${layoutShift.toFixed(3)} | ${ms(largestPaint)} | ${ms(blocking)} | ${failing.join(', ') || 'none'} |`,
      );
    }
  }
} finally {
  await chromium.close();
  await server.close();
  await references.close();
  rmSync(referenceDir, { recursive: true, force: true });
}
