// The page's figures against a minimal page, measured in headless chromium (run by `make
// web-bench`): the minimal page loads only the same terminal widget and writes the title (its
// style inline, its module preloaded, its script a file of its own) and answers a key with a
// line; both are served alike, by the page's own server (web/serve.mjs, brotli), on loopback
// and through a slow link of the benchmark's own that every response shares, the service
// worker's fetches too (throttled_link.mjs: 1.6 Mbit/s, 150 ms). A title or an answer counts
// as shown once an element on the screen that can be seen holds it and the frame after it has
// been painted, not when the document holds its text. The pages load in turn, round by round,
// so that whatever else the machine does falls on all of them alike. BASELINE=folder adds an
// earlier build of the page (build/web of another tree) to every round.
import {
  copyFileSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { createHash } from 'node:crypto';
import { loadavg, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { servePage, launchBrowser, PAGE_DIR, ROOT } from '../web/tests/harness.mjs';
import { COMPRESSIBLE, ENCODINGS } from '../web/encodings.mjs';
import { createLink } from './throttled_link.mjs';
import { COMMANDS, keptNow, nativeRecording, plant } from './kept_game.mjs';

const XTERM_PACKAGE = join(ROOT, 'web', 'node_modules', '@xterm', 'xterm');

const ROUNDS = Number(process.env.BENCH_ROUNDS) || 7;
const KEYS = 40;
const TITLE = '@@@ Vellumore @@@';
const ANSWER = 'Are you playing';
const ANSWER_LINE = 'Are you playing a saved game (y/n)?';
// 1.6 Mbit/s, 150 ms round trip: a slow mobile link.
const SLOW_LINK = { bytesPerSecond: 200000, latency: 150 };
// A key the page lost is pressed again after this long.
const KEY_AGAIN = 3000;
const VIEWPORT = { width: 1000, height: 800 };

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The minimal page in a folder of its own, with the widget's module of the built page and each
// text file's compressed forms beside it, as the page's own are.
function minimalPage() {
  const dir = mkdtempSync(join(tmpdir(), 'vellumore-bench-'));
  const widget = readdirSync(PAGE_DIR).find((name) => /^xterm\..*\.mjs$/.test(name));
  copyFileSync(join(PAGE_DIR, widget), join(dir, widget));
  const script =
    `import { Terminal } from './${widget}';\n` +
    'const terminal = new Terminal({ cols: 80, rows: 25, fontSize: 18,\n' +
    '  fontFamily: \'"DejaVu Sans Mono", "Liberation Mono", monospace\' });\n' +
    "terminal.open(document.getElementById('terminal'));\n" +
    `terminal.write('${TITLE}');\n` +
    `terminal.onData(() => terminal.write('\\r\\n${ANSWER_LINE}'));\n` +
    'terminal.focus();\n';
  // Named by its content, as the page's scripts are, so that a reload takes it from the cache.
  const name = `minimal.${createHash('sha256').update(script).digest('hex').slice(0, 8)}.mjs`;
  writeFileSync(join(dir, name), script);
  const style = readFileSync(join(XTERM_PACKAGE, 'css', 'xterm.css'), 'utf8');
  writeFileSync(
    join(dir, 'index.html'),
    '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n' +
      `<title>xterm.js</title>\n<style>${style}</style>\n` +
      `<link rel="modulepreload" href="${widget}">\n</head>\n` +
      `<body>\n<div id="terminal"></div>\n<script type="module" src="${name}"></script>\n` +
      '</body>\n</html>\n',
  );
  for (const file of readdirSync(dir).filter((file) => COMPRESSIBLE.test(file))) {
    const bytes = readFileSync(join(dir, file));
    for (const { suffix, compress } of ENCODINGS) {
      writeFileSync(join(dir, file + suffix), compress(bytes));
    }
  }
  return dir;
}

// In the page, from the start of its navigation: when each of the texts was first painted in
// an element that can be seen (in the window, not hidden, not transparent, not a sliver), in
// the task after the frame that drew it; and the layout shifts, added up.
function watchPaints(texts) {
  window.benchPaints = {};
  window.benchShift = 0;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      if (!entry.hadRecentInput) window.benchShift += entry.value;
  }).observe({ type: 'layout-shift', buffered: true });
  const seen = (element) => {
    const options = {
      checkOpacity: true,
      checkVisibilityCSS: true,
      opacityProperty: true,
      visibilityProperty: true,
    };
    if (!element.checkVisibility(options)) return false;
    const box = element.getBoundingClientRect();
    if (box.width < 40 || box.height < 6) return false;
    if (box.bottom <= 0 || box.right <= 0 || box.top >= innerHeight || box.left >= innerWidth)
      return false;
    return !/^(transparent|rgba\(.*, 0\))$/.test(getComputedStyle(element).color);
  };
  // The deepest elements whose text holds it (a row of spans holds it across them).
  const shows = (element, text) => {
    let deeper = false;
    for (const child of element.children) {
      if (!child.textContent.includes(text)) continue;
      deeper = true;
      if (shows(child, text)) return true;
    }
    return !deeper && seen(element);
  };
  let looking = false;
  const look = () => {
    looking = false;
    for (const text of texts) {
      if (text in window.benchPaints || !document.body) continue;
      if (!document.body.textContent.includes(text) || !shows(document.body, text)) continue;
      window.benchPaints[text] = null;
      setTimeout(() => {
        window.benchPaints[text] = performance.now();
        if (window.benchPainted) window.benchPainted(text);
      }, 0);
    }
  };
  new MutationObserver(() => {
    if (looking) return;
    looking = true;
    requestAnimationFrame(look);
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

const painted = (page, text) =>
  page
    .waitForFunction((t) => window.benchPaints && window.benchPaints[t], { timeout: 60000 }, text)
    .then(() => page.evaluate((t) => window.benchPaints[t], text));

// One load in a fresh browser context (nothing cached, no service worker): when the title was
// painted and, with `answer`, when the answer to a key pressed at once after it was; the key
// is pressed again if it was lost.
async function coldLoad(browser, url, { answer = false } = {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(VIEWPORT);
    let presses = 0;
    let again = null;
    const press = async () => {
      presses += 1;
      await page.keyboard.press('Enter');
      again = setTimeout(press, KEY_AGAIN);
    };
    await page.exposeFunction('benchPainted', (text) => {
      if (text === TITLE && answer) press();
      if (text === ANSWER) clearTimeout(again);
    });
    await page.evaluateOnNewDocument(watchPaints, [TITLE, ANSWER]);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const title = await painted(page, TITLE);
    const answered = answer ? await painted(page, ANSWER) : null;
    clearTimeout(again);
    const shift = await page.evaluate(() => window.benchShift);
    // Where the main thread's time went on the way there.
    const metrics = await page.metrics();
    return { title, answered, lost: Math.max(0, presses - 1), shift, metrics };
  } finally {
    await context.close();
  }
}

// A load, and once it is kept (by the service worker, which then controls the page, or in the
// HTTP cache) a reload: when the reload's title was painted.
async function warmReload(browser, url, { worker }) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(VIEWPORT);
    await page.evaluateOnNewDocument(watchPaints, [TITLE]);
    await page.goto(url, { waitUntil: 'load' });
    await painted(page, TITLE);
    if (worker) {
      await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 60000 });
      await page.waitForFunction(() => window.vellumorePage && window.vellumorePage.running, {
        timeout: 60000,
      });
    }
    await new Promise((settled) => setTimeout(settled, 300));
    await page.reload({ waitUntil: 'domcontentloaded' });
    return await painted(page, TITLE);
  } finally {
    await context.close();
  }
}

// A long game kept in a fresh context's storage (bench/kept_game.mjs), and the page opened on
// loopback: what the store holds, and when the game's files were there (the game's module
// ready), the replay caught up, and the resumed screen painted (its last room's exits in a row
// that can be seen, the frame after), from the start of the navigation.
async function resumeLoad(browser, url, kept) {
  const context = await browser.createBrowserContext();
  try {
    const form = await plant(context, url, kept.text);
    const page = await context.newPage();
    await page.setViewport(VIEWPORT);
    await page.evaluateOnNewDocument(watchPaints, [kept.lastExits]);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const shown = await painted(page, kept.lastExits);
    await page.waitForFunction(() => performance.getEntriesByName('vellumore-caught-up').length, {
      timeout: 60000,
    });
    const { ready, caughtUp, status } = await page.evaluate(() => ({
      ready: performance.getEntriesByName('vellumore-game-ready')[0].startTime,
      caughtUp: performance.getEntriesByName('vellumore-caught-up')[0].startTime,
      status: document.getElementById('status').textContent,
    }));
    if (status !== 'The game kept in this browser is back where it was.') {
      throw new Error(`the kept game did not come back: ${status}`);
    }
    // The resumed game's first write: the page keeps the whole recording anew, squeezed once
    // its deflate is done.
    await page.evaluate(() => window.vellumorePage.keptWritten());
    await new Promise((squeezed) => setTimeout(squeezed, 500));
    return { form, ready, caughtUp, shown, after: await keptNow(page) };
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

const ms = (value) => `${value.toFixed(0)} ms`;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const load = () =>
  loadavg()
    .map((value) => value.toFixed(1))
    .join(' / ');

const minimalDir = minimalPage();
const link = createLink(SLOW_LINK);
// Each page served on loopback and behind the one link.
async function served(name, dir, game) {
  const server = await servePage(dir);
  const slow = await link.front(Number(new URL(server.url).port));
  return { name, dir, game, server, url: server.url, slowUrl: slow.url, slow };
}
const pages = [];
if (process.env.BASELINE) {
  pages.push(await served("today's page", resolve(ROOT, process.env.BASELINE), true));
}
pages.push(await served('the page', PAGE_DIR, true));
const minimal = await served('minimal page', minimalDir, false);
pages.push(minimal);

const recording = await nativeRecording();
const walkNote = `the terminal game's, ${COMMANDS.toLocaleString('en')} commands of a walk`;
const chromium = await launchBrowser();
const loadAtStart = load();
try {
  const figures = new Map(
    pages.map((page) => [
      page,
      {
        cold: [],
        slowTitle: [],
        slowAnswer: [],
        warm: [],
        wire: [],
        lost: 0,
        shift: [],
        metrics: [],
      },
    ]),
  );
  // Each game page's resumes; a baseline's stay empty if it keeps no game.
  const resumes = new Map(pages.map((page) => [page, []]));
  // A load of each first, not counted: the browser's own first load is slow.
  for (const page of pages) await coldLoad(chromium.browser, page.url);
  for (let round = 0; round < ROUNDS; ++round) {
    for (const page of pages) {
      const cold = await coldLoad(chromium.browser, page.url);
      const mine = figures.get(page);
      mine.cold.push(cold.title);
      mine.shift.push(cold.shift);
      mine.metrics.push(cold.metrics);
    }
    for (const page of pages) {
      const carried = link.carried();
      const slow = await coldLoad(chromium.browser, page.slowUrl, { answer: true });
      const mine = figures.get(page);
      mine.slowTitle.push(slow.title);
      mine.slowAnswer.push(slow.answered);
      mine.lost += slow.lost;
      mine.wire.push(link.carried() - carried);
    }
    for (const page of pages) {
      figures
        .get(page)
        .warm.push(await warmReload(chromium.browser, page.url, { worker: page.game }));
    }
    for (const page of pages.filter((each) => each.game)) {
      if (round > 0 && resumes.get(page).length === 0) continue;
      try {
        resumes.get(page).push(await resumeLoad(chromium.browser, page.url, recording));
      } catch (failure) {
        if (page.dir === PAGE_DIR) throw failure; // a baseline may keep no game
      }
    }
  }

  const games = pages.filter((page) => page !== minimal);
  const against = (page, key) => {
    const mine = figures.get(page)[key];
    const theirs = figures.get(minimal)[key];
    const each = mine.map((value, round) => value / theirs[round]);
    return `${(median(mine) / median(theirs)).toFixed(2)}x (${Math.min(...each).toFixed(2)}–${Math.max(...each).toFixed(2)})`;
  };
  console.log(
    `${ROUNDS} rounds, the pages in turn in each; load average ${loadAtStart} at the start, ` +
      `${load()} at the end (1 / 5 / 15 minutes); medians, and each ratio's range over the rounds`,
  );
  console.log('');
  console.log(
    `| What | ${pages.map((page) => page.name).join(' | ')} | ${games.map((page) => `${page.name} / minimal`).join(' | ')} | Target |`,
  );
  console.log(`|---|${pages.map(() => '---|').join('')}${games.map(() => '---|').join('')}---|`);
  for (const [label, key, target] of [
    ['cold, title painted (loopback)', 'cold', '<= 1.0x'],
    ['slow link, title painted', 'slowTitle', '<= 0.6x'],
    [
      'slow link, the game answers its first key / the minimal page echoes one',
      'slowAnswer',
      '<= 1.3x',
    ],
    [
      'warm reload: through the service worker / the minimal page from the HTTP cache',
      'warm',
      '<= 1.1x',
    ],
  ]) {
    console.log(
      `| ${label} | ${pages.map((page) => ms(median(figures.get(page)[key]))).join(' | ')} | ` +
        `${games.map((page) => against(page, key)).join(' | ')} | ${target} |`,
    );
  }
  console.log('');
  console.log(`| What | ${games.map((page) => page.name).join(' | ')} |`);
  console.log(`|---|${games.map(() => '---|').join('')}`);
  const row = (label, value) =>
    console.log(
      `| ${label} | ${games.map((page) => value(page, figures.get(page))).join(' | ')} |`,
    );
  row(
    'through the slow link up to the answer (median), the minimal page ' +
      kb(median(figures.get(minimal).wire)),
    (page, mine) => kb(median(mine.wire)),
  );
  row('keys the slow load lost (pressed again after 3 s)', (page, mine) => String(mine.lost));
  row('layout shift up to the title, cold (max)', (page, mine) =>
    Math.max(...mine.shift).toFixed(3),
  );
  const ownFiles = (dir) =>
    readdirSync(dir).filter(
      (name) => /\.(html|m?js|css|wasm)$/.test(name) && !/^(xterm|sw)\./.test(name),
    );
  const sizes = (dir, suffix) =>
    ownFiles(dir).map((name) => {
      try {
        return { name, size: readFileSync(join(dir, name + suffix)).length };
      } catch {
        return {
          name,
          size: ENCODINGS.find((e) => e.suffix === suffix).compress(readFileSync(join(dir, name)))
            .length,
        };
      }
    });
  for (const [label, suffix] of [
    ['brotli', '.br'],
    ['gzip -9', '.gz'],
  ]) {
    row(`the game's own files, ${label} (wasm, js, page script, html)`, (page) => {
      const all = sizes(page.dir, suffix);
      const wasm = all.find(({ name }) => name.endsWith('.wasm'));
      return `${kb(all.reduce((sum, { size }) => sum + size, 0))} (the .wasm ${kb(wasm.size)})`;
    });
  }
  row('the main thread up to the title, cold (median)', (page, { metrics }) => {
    const middle = (key) => median(metrics.map((each) => each[key] * 1000));
    return (
      `${ms(middle('TaskDuration'))} in tasks: ${ms(middle('ScriptDuration'))} script, ` +
      `${ms(middle('LayoutDuration'))} layout, ${ms(middle('RecalcStyleDuration'))} style`
    );
  });
  const keepers = games.filter((page) => resumes.get(page).length > 0);
  const spread = (values) =>
    `${ms(median(values))} (${ms(Math.min(...values))}–${ms(Math.max(...values))})`;
  console.log('');
  console.log(
    `| A ${COMMANDS.toLocaleString('en')}-command game kept, on loopback | ` +
      `${keepers.map((page) => page.name).join(' | ')} | Target |`,
  );
  console.log(`|---|${keepers.map(() => '---|').join('')}---|`);
  const keptRow = (label, value, target = '') =>
    console.log(
      `| ${label} | ${keepers.map((page) => value(resumes.get(page))).join(' | ')} | ${target} |`,
    );
  keptRow(`the raw recording (${walkNote})`, () => kb(recording.text.length));
  keptRow('kept in the site storage (IndexedDB) as the game was played', ([{ form }]) => {
    const plural = (count, what) => `${count} ${what}${count === 1 ? '' : 's'}`;
    return (
      `${kb(form.deflated + form.text)}: ${plural(form.deflatedPieces, 'deflated piece')} ` +
      `${kb(form.deflated)}, ${plural(form.textPieces, 'piece')} of text ${kb(form.text)}`
    );
  });
  keptRow("the site's usage, as the browser estimates it", ([{ form }]) => kb(form.usage));
  keptRow("kept after the resumed game's first write (the whole recording anew)", ([{ after }]) =>
    kb(after.deflated + after.text),
  );
  keptRow(
    "back at its screen: the game's module ready to the resumed screen painted",
    (each) => spread(each.map(({ shown, ready }) => shown - ready)),
    '<= 1000 ms',
  );
  keptRow('of which the replay: the module ready to caught up', (each) =>
    spread(each.map(({ caughtUp, ready }) => caughtUp - ready)),
  );
  keptRow("the navigation's start to the module ready", (each) =>
    spread(each.map(({ ready }) => ready)),
  );

  const echoes = await keyToEcho(chromium.browser, games.at(-1).url);
  console.log(
    `\nkey event to its echo in the buffer (the page): ${median(echoes).toFixed(2)} ms median, ` +
      `${Math.max(...echoes).toFixed(1)} ms max over ${echoes.length} keys`,
  );

  const audits = await lighthouseOf(games.at(-1).url);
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
  for (const page of pages) {
    await page.slow.close();
    await page.server.close();
  }
  rmSync(minimalDir, { recursive: true, force: true });
}
