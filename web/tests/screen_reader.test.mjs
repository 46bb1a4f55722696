// The page as a screen reader gives it: the game's lines in the accessibility tree in either
// view and at every width, a skip link to them first, and what the live regions announce as a
// player walks and fights (recorded by a MutationObserver on every live region of the page).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { testBrowser, answerLoadQuestion } from './harness.mjs';
import { recordOn, announcedSince } from './announcements.mjs';

const TAVERN = 'Inside a Small Tavern';
const FOUNTAIN = 'By a large Fountain';
const PROMPT = '>';

const { withGame } = testBrowser('screen-reader');

const readingLines = (game) => game.page.evaluate(() => window.vellumorePage.reading.lines());

// Where the keys go in the view shown: the reading view's box, or the screen.
async function focusTyping(game) {
  await game.page.evaluate(() => window.vellumorePage.giveBackKeys());
}

// The page recording its announcements from its first script on, at a new game's first room.
async function startRecorded(game, viewport) {
  await recordOn(game.page);
  if (viewport) await game.page.setViewport(viewport);
  await game.reload();
  await focusTyping(game);
  await answerLoadQuestion(game, 'n');
  await game.waitForText(/\n>\s*$/);
  await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
  await announcedSince(game.page);
}

// The log's lines of the last command and after, up to the prompt that waits now.
async function answerTo(game, command) {
  const lines = await readingLines(game);
  const at = lines.lastIndexOf(`${PROMPT}${command}`);
  assert.ok(at >= 0, `${command} is in the log`);
  return lines.slice(at + 1, -1);
}

for (const [view, viewport, reading, shown] of [
  ['the screen at 1280x800, no switch touched', { width: 1280, height: 800 }, false, false],
  ['the reading view at 1280x800', { width: 1280, height: 800 }, true, true],
  ['the reading view a phone gets at 390x844', { width: 390, height: 844 }, false, true],
]) {
  test(`the accessibility tree holds the game's lines in a log, the drawn screen none: ${view}`, () =>
    withGame(async (game) => {
      await game.page.setViewport(viewport);
      if (reading) await game.page.click('#reading-switch');
      await game.page.waitForFunction(
        (shown) => window.vellumorePage.reading.shown() === shown,
        {},
        shown,
      );
      await focusTyping(game);
      await answerLoadQuestion(game, 'n');
      await game.waitForText(TAVERN);
      const all = await game.accessibilityNodes();
      const log = all.find((node) => node.role === 'log' && node.name === "The game's lines");
      assert.ok(log, 'a log of the lines');
      assert.match(JSON.stringify(log), /Smoke from the hearth hangs under the low beams/);
      // The drawn screen gives a screen reader nothing but the box its keys go to.
      const screen = await game.page.accessibility.snapshot({
        root: await game.page.$('#terminal'),
        interestingOnly: false,
      });
      assert.doesNotMatch(JSON.stringify(screen || {}), /Smoke from the hearth/);
      assert.ok(
        all.some((node) => node.role === 'textbox' && /Type/.test(node.name)),
        'a box to type in',
      );
    }));
}

test("the skip link is first in the page and takes the keyboard to the game's lines", () =>
  withGame(async (game) => {
    await game.page.setViewport({ width: 1280, height: 800 });
    const first = await game.page.evaluate(
      () => document.querySelector('a[href], button, input, select, textarea, [tabindex="0"]').id,
    );
    assert.equal(first, 'skip');
    await game.page.focus('#skip');
    await game.press('Enter');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'reading-log');
  }));

test('a walk is announced once, as the lines that came; nothing while the player types', () =>
  withGame(async (game) => {
    await startRecorded(game, { width: 1280, height: 800 });
    for (const key of 'look') {
      await game.type(key);
      await game.page.waitForFunction(
        (typed) => window.vellumorePage.reading.lines().at(-1).endsWith(typed),
        {},
        key,
      );
    }
    assert.deepEqual(await announcedSince(game.page), [], 'nothing while typing');
    await game.press('Backspace');
    await game.press('Escape');
    assert.deepEqual(await announcedSince(game.page), [], 'nor while erasing');
    await game.enter('s', FOUNTAIN);
    await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
    const said = await announcedSince(game.page);
    assert.deepEqual(said, [{ region: 'said', text: (await answerTo(game, 's')).join('\n') }]);
    assert.match(said[0].text, /^By a large Fountain\n/);
  }));

test("a fight is announced as it goes, without its lone prompts or the player's command", () =>
  withGame(async (game) => {
    await startRecorded(game, { width: 1280, height: 800 });
    await game.enter('s', FOUNTAIN);
    await game.enter('s', 'Entrance to Village');
    await game.enter('s', 'On the Path');
    await announcedSince(game.page);
    await game.enter('kill wolf', /You killed wolf|Press any key/);
    await game.page.waitForFunction(
      () =>
        window.vellumorePage.reading.lines().at(-1) === '>' ||
        /Press any key/.test(window.vellumorePage.reading.lines().at(-1)),
    );
    const said = await announcedSince(game.page);
    assert.ok(said.length > 3, 'each pause of the fight is an announcement of its own');
    const lines = said.flatMap((each) => each.text.split('\n'));
    assert.ok(!lines.includes(PROMPT), 'no lone prompt');
    assert.ok(!lines.some((line) => line.includes('kill wolf')), 'not the command');
    // The log keeps every line; what was announced is those lines without the prompts.
    const all = await readingLines(game);
    const logged = all.slice(all.lastIndexOf('>kill wolf') + 1);
    assert.ok(logged.includes(PROMPT), "the log keeps the fight's prompts");
    assert.deepEqual(
      lines,
      logged.filter((line) => line !== PROMPT && line.trim() !== ''),
    );
  }));

// The key with Alt held, as a player presses it.
async function altKey(game, key) {
  await game.page.keyboard.down('Alt');
  await game.press(key);
  await game.page.keyboard.up('Alt');
}

test('Say again and its keys say the last turn again, and step back and forth through the turns', () =>
  withGame(async (game) => {
    await startRecorded(game, { width: 1280, height: 800 });
    await game.enter('s', FOUNTAIN);
    const fountain = (await answerTo(game, 's')).join('\n');
    await game.enter('i', /You are carrying/);
    const carrying = (await answerTo(game, 'i')).join('\n');
    await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
    const logged = await readingLines(game);
    await announcedSince(game.page);

    await altKey(game, 'KeyR');
    await altKey(game, 'ArrowUp');
    await altKey(game, 'ArrowDown');
    await altKey(game, 'ArrowDown');
    await game.page.click('#say-earlier');
    await game.page.click('#say-again');
    const texts = (await announcedSince(game.page)).map((each) => each.text);
    const turns = await game.page.evaluate(
      () => window.vellumorePage.reading.announcer.turns().length,
    );
    assert.deepEqual(texts, [
      carrying,
      `Turn ${turns - 1} of ${turns}, after s:\n${fountain}`,
      `Turn ${turns} of ${turns}, after i:\n${carrying}`,
      'This is the newest turn.',
      `Turn ${turns - 1} of ${turns}, after s:\n${fountain}`,
      carrying,
    ]);
    assert.deepEqual(await readingLines(game), logged, 'the game saw none of those keys');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'say-again');
  }));

test('Read my commands back says the command before its answer, and is remembered', () =>
  withGame(async (game) => {
    await game.page.click('#read-back');
    await startRecorded(game, { width: 1280, height: 800 });
    assert.equal(await game.page.$eval('#read-back', (box) => box.checked), true);
    await game.enter('s', FOUNTAIN);
    await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
    const said = await announcedSince(game.page);
    assert.deepEqual(said, [
      { region: 'said', text: ['s', ...(await answerTo(game, 's'))].join('\n') },
    ]);
  }));

test("a line the game ends after a pause is said in its two parts; a question's answer is the player's", () =>
  withGame(async (game) => {
    await startRecorded(game, { width: 1280, height: 800 });
    await game.enter('save', 'Saving...Done.');
    await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
    assert.deepEqual(
      (await announcedSince(game.page)).map((each) => each.text),
      ['Saving...', 'Done.'],
    );
    await game.enter('quit', '(y/n)?');
    const asked = (await announcedSince(game.page)).map((each) => each.text).join('\n');
    assert.match(asked, /Quit Game\n(.*\n)*Are you sure \(y\/n\)\?/);
    await game.type('n');
    await game.page.waitForFunction(() => window.vellumorePage.reading.lines().at(-1) === '>');
    const after = (await announcedSince(game.page)).map((each) => each.text);
    assert.ok(!after.some((text) => /^n$/m.test(text)), 'not the answer n');
  }));
