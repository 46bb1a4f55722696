// What every browser test needs: the built page served on 127.0.0.1, Debian's chromium under
// puppeteer-core, a fresh browser context per test, virtual time that makes the game's pauses
// instant, and the screen read from the widget's buffer.
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, normalize, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { servePage as serveFolder } from '../serve.mjs';

export const ROOT = normalize(join(dirname(fileURLToPath(import.meta.url)), '..', '..'));
export const PAGE_DIR = join(ROOT, 'build', 'web');
export const NATIVE_BINARY = join(ROOT, 'build', 'default', 'vellumore');

// Where the tests leave the page's screenshots: in the build, so that a test run leaves the
// checkout as it found it; `make web-shots` points this at doc/ to renew doc/WEB.md's pictures.
export function screenshotPath(name) {
  const dir = process.env.VELLUMORE_SHOTS_DIR || join(ROOT, 'build', 'web-shots');
  mkdirSync(dir, { recursive: true });
  return join(dir, name);
}

// The built page on a free port of 127.0.0.1, with the headers `make web-serve` sends.
export async function servePage(dir = PAGE_DIR, options = {}) {
  return serveFolder(dir, options);
}

// The path of a file the browser downloads into `folder`, once it is there (up to 5 s).
export async function downloaded(folder, name) {
  const file = join(folder, name);
  for (let i = 0; i < 100 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
  return file;
}

// A browser of its own profile; with `profile`, that folder is the profile, and outlives it.
export async function launchBrowser({ profile } = {}) {
  const userDataDir = profile || mkdtempSync(join(tmpdir(), 'vellumore-chromium-'));
  const args = [
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    `--user-data-dir=${userDataDir}`,
  ];
  // Chromium's sandbox cannot start as root; as anyone else it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    userDataDir,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      if (!profile) rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// One test's page in its own browser context (its own localStorage), at the title screen;
// or, given the `context`, another page (a tab) of it.
export class GamePage {
  static async open(
    browser,
    url,
    { virtualTime = true, downloads, serviceWorker = false, context: shared } = {},
  ) {
    const context = shared || (await browser.createBrowserContext());
    const page = await context.newPage();
    // The service worker is for the tests of offline play alone: it would serve the others
    // a copy kept from an earlier load, and under a busy machine its fetches can fail.
    if (!serviceWorker) await page.setBypassServiceWorker(true);
    await page.setViewport({ width: 1000, height: 700 });
    const game = new GamePage(context, page, url);
    if (downloads) {
      const session = await browser.target().createCDPSession();
      await session.send('Browser.setDownloadBehavior', {
        behavior: 'allow',
        downloadPath: downloads,
        browserContextId: context.id,
      });
    }
    await game.goto(virtualTime);
    return game;
  }

  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    // The page's questions (an upload over a kept save): each one asked, answered so.
    this.questions = [];
    this.answer = true;
    page.on('dialog', (dialog) => {
      this.questions.push(dialog.message());
      return this.answer ? dialog.accept() : dialog.dismiss();
    });
  }

  // Loads the page afresh; with virtual time, every timer of the page fires at once.
  async goto(virtualTime = true) {
    await this.page.goto(this.url, { waitUntil: 'load' });
    // The title stands before the game has come (the kept game replaces it as soon as the game
    // is there); the tests begin once it plays, and the clock turns virtual only then, with
    // none of the game's files on their way.
    await this.page.waitForFunction(
      () => window.vellumorePage && window.vellumorePage.running && !window.vellumorePage.holding,
      { timeout: 30000 }, // a machine busy with builds loads slowly
    );
    if (virtualTime) {
      // One session for the page's life: a policy set anew on a session of each load piles
      // up, and after a few loads a navigation no longer ends.
      this.clock = this.clock || (await this.page.createCDPSession());
      await this.clock.send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
    }
  }

  // Once what the page hands the storage is written, as a player's reload a moment later finds.
  async reload(virtualTime = true) {
    await this.page.evaluate(() => window.vellumorePage.keptWritten());
    await this.goto(virtualTime);
  }

  // A reload that finds no game kept from before, as after a game that ended: the title.
  async reloadAfresh(virtualTime = true) {
    // The page's own connection holds the deletion back until the page is gone.
    await this.page.evaluate(() => void indexedDB.deleteDatabase('vellumore'));
    await this.goto(virtualTime);
  }

  // The 25 lines of the widget's screen, as text.
  async lines() {
    return this.page.evaluate(() => {
      const buffer = window.vellumorePage.terminal.buffer.active;
      const lines = [];
      for (let i = 0; i < 25; ++i)
        lines.push(
          buffer
            .getLine(buffer.viewportY + i)
            .translateToString(true)
            .trimEnd(),
        );
      return lines;
    });
  }

  async screenText() {
    return (await this.lines()).join('\n');
  }

  // Waits until the screen shows the text (a string or a RegExp).
  async waitForText(text, timeout = 10000) {
    const source = text instanceof RegExp ? text.source : null;
    const flags = text instanceof RegExp ? text.flags : '';
    await this.page.waitForFunction(
      (plain, source, flags) => {
        const page = window.vellumorePage;
        if (!page) return false;
        const buffer = page.terminal.buffer.active;
        let screen = '';
        for (let i = 0; i < 25; ++i)
          screen +=
            buffer
              .getLine(buffer.viewportY + i)
              .translateToString(true)
              .trimEnd() + '\n';
        return source !== null ? new RegExp(source, flags).test(screen) : screen.includes(plain);
      },
      { timeout, polling: 50 },
      text instanceof RegExp ? null : text,
      source,
      flags,
    );
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }
  async press(key) {
    await this.page.keyboard.press(key);
  }

  // Types a line and Enter; waits for the next prompt unless told what to wait for.
  async enter(line, waitFor) {
    const before = (await this.lines()).join('\n');
    await this.type(line);
    await this.press('Enter');
    if (waitFor) await this.waitForText(waitFor);
    return before;
  }

  async ended() {
    await this.page.waitForFunction(() => !document.getElementById('ended').hidden, {
      timeout: 10000,
    });
  }

  // The system's wishes (prefers-contrast, forced-colors, ...), through the browser's own
  // emulation, which knows more of them than puppeteer's; they hold across reloads.
  async wish(features) {
    this.media = this.media || (await this.page.createCDPSession());
    await this.media.send('Emulation.setEmulatedMedia', { features });
  }

  // Every node of the accessibility tree, as a list.
  async accessibilityNodes() {
    const all = [];
    (function walk(node) {
      all.push(node);
      for (const child of node.children || []) walk(child);
    })(await this.page.accessibility.snapshot({ interestingOnly: false }));
    return all;
  }

  async storedSave() {
    return this.page.evaluate(() => localStorage.getItem('vellumore/game.sav'));
  }

  async status() {
    return this.page.$eval('#status', (e) => e.textContent);
  }

  // The file chooser the button opens, given the files. A click aims where the button stood a
  // moment before; while the page still settles its layout (the screen fitted to the window
  // as the fonts come) it may miss, and is made again.
  async choose(button) {
    let chooser = null;
    for (let tries = 0; !chooser && tries < 3; ++tries) {
      [chooser] = await Promise.all([
        this.page.waitForFileChooser({ timeout: 5000 }).catch(() => null),
        this.page.click(button),
      ]);
    }
    assert.ok(chooser, `the file chooser of ${button} opened`);
    return chooser;
  }

  // Hands the bytes to "Upload saved game" as a chosen file.
  async upload(path) {
    const chooser = await this.choose('#upload');
    // The answer to this upload, not a message left over from before.
    const before = await this.page.evaluate(() => {
      document.getElementById('status').textContent = '';
      return window.vellumorePage.uploads;
    });
    await chooser.accept([path]);
    await this.page.waitForFunction((before) => window.vellumorePage.uploads > before, {}, before);
  }

  async close() {
    await this.context.close();
  }
}

// Each test: its own server, its own browser context, the page at the title screen.
export async function withGame(browser, body, options) {
  const server = await servePage();
  const game = await GamePage.open(browser, server.url, options);
  try {
    await body(game);
  } finally {
    await game.close();
    await server.close();
  }
}

// From the title to the load question, answered.
export async function answerLoadQuestion(game, answer) {
  await game.press('Enter');
  await game.waitForText('(y/n)?');
  await game.type(answer);
}

// The bytes of a file as a latin1 string, the form the page stores them in.
export const latin1 = (bytes) => Buffer.from(bytes).toString('latin1');

// A test file's browser, launched before its first test and closed after its last, with a
// scratch folder of its own; `withGame` runs a test's body on a page of that browser.
export function testBrowser(name) {
  const scratch = mkdtempSync(join(tmpdir(), `vellumore-${name}-`));
  let chromium = null;
  before(async () => {
    chromium = await launchBrowser();
  });
  after(async () => {
    await chromium.close();
    rmSync(scratch, { recursive: true, force: true });
  });
  return {
    scratch,
    withGame: (body, options) => withGame(chromium.browser, body, options),
    browser: () => chromium.browser,
  };
}
