// A phone's player, by touch at 390x844 in the reading view the page gives it: the keyboard's
// capitals, the focus after Enter, the last line above the keyboard, the word bar, the words
// of the log.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testBrowser } from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const FOUNTAIN = 'By a large Fountain';

const { withGame } = testBrowser('phone');

// The page on a phone, at the title, the keyboard in the reading view's box.
async function onPhone(game) {
  await game.page.emulate({
    viewport: { width: 390, height: 844, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
  });
  await game.reload();
  await game.page.tap('#reading-input');
}

test("the capitals a phone's keyboard adds are lowered before the game reads them", () =>
  withGame(async (game) => {
    await onPhone(game);
    await game.type(' ');
    await game.waitForText('(y/n)?');
    await game.type('N'); // the keyboard's capital at the start of a sentence
    await game.waitForText(TAVERN);
    await game.type('Go south');
    await game.press('Enter');
    await game.waitForText(FOUNTAIN);
    await game.type('N');
    await game.press('Enter');
    await game.waitForText(/>n\n(.*\n)*Inside a Small Tavern/);
  }));

// From the title to the first room, typed in the box.
async function newGame(game) {
  await game.type(' ');
  await game.waitForText('(y/n)?');
  await game.type('n');
  await game.waitForText(TAVERN);
  await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
}

const boxValue = (game) => game.page.$eval('#reading-input', (box) => box.value);
const barWords = (game) =>
  game.page.$$eval('#word-bar button', (buttons) => buttons.map((button) => button.textContent));
async function waitForBox(game, value) {
  await game.page.waitForFunction(
    (value) => document.getElementById('reading-input').value === value,
    {},
    value,
  );
}

test('the box keeps the focus through Enter and the bars, so that the keyboard stays up', () =>
  withGame(async (game) => {
    await onPhone(game);
    await game.page.evaluate(() => {
      window.boxBlurs = 0;
      document.getElementById('reading-input').addEventListener('blur', () => ++window.boxBlurs);
    });
    await newGame(game);
    await game.type('s');
    await game.press('Enter'); // the keyboard's own Enter
    await game.waitForText(FOUNTAIN);
    await game.type('n');
    await game.page.tap('#key-bar [data-key="Enter"]');
    await game.waitForText(/>n\n(.*\n)*Inside a Small Tavern/);
    await game.type('ge');
    await game.page.waitForFunction(() => document.querySelector('#word-bar button'));
    await game.page.tap('#word-bar button');
    await waitForBox(game, 'get ');
    const kept = await game.page.evaluate(() => ({
      focused: document.activeElement.id,
      blurs: window.boxBlurs,
    }));
    assert.deepEqual(kept, { focused: 'reading-input', blurs: 0 });
  }));

test('the word bar offers the words Tab would complete, verbs first, and a tap types one', () =>
  withGame(async (game) => {
    await onPhone(game);
    await newGame(game);
    const verbs = await barWords(game);
    assert.ok(verbs.includes('get') && verbs.includes('look'), 'the verbs at an empty line');
    assert.ok(!verbs.includes('lantern'), 'no noun before a verb');
    await game.type('ex');
    await game.page.waitForFunction(() =>
      [...document.querySelectorAll('#word-bar button')].every((b) =>
        b.textContent.startsWith('ex'),
      ),
    );
    assert.deepEqual(await barWords(game), ['examine']);
    await game.page.tap('#word-bar button');
    await waitForBox(game, 'examine ');
    const nouns = await barWords(game);
    assert.ok(nouns.includes('food') && nouns.includes('lantern'), 'the nouns after a verb');
    assert.ok(!nouns.includes('get'), 'no verb after a verb');
    await game.type('fo');
    await game.page.waitForFunction(
      () => document.querySelector('#word-bar button')?.textContent === 'food',
    );
    await game.page.tap('#word-bar button');
    await waitForBox(game, 'examine food ');
    await game.press('Enter');
    await game.waitForText('food: these food rations');
    // At a question the box is for one key: the bar has no words.
    await game.type('quit');
    await game.press('Enter');
    await game.waitForText('Are you sure (y/n)?');
    await game.page.waitForFunction(() => document.getElementById('word-bar').hidden);
    await game.type('N');
    await game.page.waitForFunction(() => !document.getElementById('word-bar').hidden);
  }));

test("a tap on a word of the game's lines types it into the box", () =>
  withGame(async (game) => {
    await onPhone(game);
    await newGame(game);
    await game.type('get');
    await waitForBox(game, 'get');
    // The tavern's line "food." as the player sees it.
    const line = await game.page.$$eval('#reading-log .line', (lines) => {
      const food = lines.findLast((line) => line.textContent === 'food.');
      const box = food.getBoundingClientRect();
      return { x: box.left + 10, y: box.top + box.height / 2 };
    });
    await game.page.touchscreen.tap(line.x, line.y);
    await waitForBox(game, 'get food');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'reading-input');
    await game.press('Enter');
    await game.waitForText(/>get food\nOk\./);
  }));

test('with the keyboard up, the last line and the box stand above it', () =>
  withGame(async (game) => {
    // The visual viewport as a phone's browser has it, which the test moves as a keyboard would.
    await game.page.evaluateOnNewDocument(() => {
      const viewport = new EventTarget();
      Object.assign(viewport, { offsetTop: 0, offsetLeft: 0, scale: 1, width: 390, height: 844 });
      Object.defineProperty(window, 'visualViewport', { get: () => viewport });
    });
    await onPhone(game);
    await newGame(game);
    for (const line of ['look', 'look']) {
      await game.type(line);
      await game.press('Enter');
      await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
    }
    const inView = await game.page.evaluate(async () => {
      Object.assign(window.visualViewport, { height: 400 });
      window.visualViewport.dispatchEvent(new Event('resize'));
      const last = [...document.querySelectorAll('#reading-log .line')].at(-1);
      const log = document.getElementById('reading-log').getBoundingClientRect();
      const line = last.getBoundingClientRect();
      const box = document.getElementById('reading-input').getBoundingClientRect();
      return {
        line: line.top >= log.top && line.bottom <= log.bottom + 1 && line.top >= 0,
        box: box.top >= 0 && box.bottom <= 400,
        lineAboveKeyboard: line.bottom <= 400,
      };
    });
    assert.deepEqual(inView, { line: true, box: true, lineAboveKeyboard: true });
  }));
