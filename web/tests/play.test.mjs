// The game played in the page as a player plays it: from the title to a save, a reload and a
// load; line editing and Tab completion; the end of a run and "Play again"; the colours on the screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { screenshotPath, testBrowser } from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const FOUNTAIN = 'By a large Fountain';
const PROMPT_AT_END = /\n>\s*$/;

const { withGame } = testBrowser('play');

// From the title to the first room of a new game.
async function startNewGame(game) {
  await game.press('Enter');
  await game.waitForText('Are you playing a saved game (y/n)?');
  await game.type('n');
  await game.waitForText(TAVERN);
  await game.waitForText(PROMPT_AT_END);
}

// The screen's last line with something on it.
async function lastLine(game) {
  const lines = (await game.lines()).filter((line) => line.trim() !== '');
  return lines[lines.length - 1];
}

test('a new game is saved, and after a reload the load question brings it back', () =>
  withGame(async (game) => {
    await game.waitForText('@@@ Press any key to continue @@@');
    await startNewGame(game);
    await game.enter('s', FOUNTAIN);
    await game.enter('save', 'Saving...Done.');
    const stored = await game.storedSave();
    assert.equal(stored.split('\r\n').length, 59, 'the 58 lines and nothing after the last');
    assert.equal(stored.split('\r\n')[3], ' 5 ', 'the fountain saved as the room');

    await game.reloadAfresh();
    await game.press('Enter');
    await game.waitForText('(y/n)?');
    await game.type('y');
    await game.waitForText('Loading...Done.');
    await game.waitForText(FOUNTAIN);
    await game.enter('n', TAVERN);
  }));

test('a save the storage of the browser refuses is reported as a full disk, and the old save stays', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.enter('save', 'Saving...Done.');
    const stored = await game.storedSave();
    await game.enter('s', FOUNTAIN);
    await game.page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await game.enter('save', /Saving\.\.\.\nError 61 at pgm-ctr: 1206\n>/);
    assert.equal(await game.storedSave(), stored);
    await game.enter('n', TAVERN);
  }));

test('the line is edited with Backspace, Left, Escape, Ctrl+W and Ctrl+U, and Up and Down recall lines', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.type('get fooo');
    await game.press('Backspace');
    await game.press('ArrowLeft');
    await game.type('od');
    assert.equal(await lastLine(game), '>get food');
    await game.press('ArrowRight'); // the other arrows and the function keys do nothing
    await game.press('F1');
    await game.press('Home');
    assert.equal(await lastLine(game), '>get food');
    await game.press('Escape');
    assert.equal(await lastLine(game), '>');
    // A terminal's word erase and line kill; the other control keys type nothing.
    await game.type('get the food');
    const withControl = async (key) => {
      await game.page.keyboard.down('Control');
      await game.press(key);
      await game.page.keyboard.up('Control');
    };
    await withControl('w');
    assert.equal(await lastLine(game), '>get the');
    await withControl('a');
    await withControl('w');
    assert.equal(await lastLine(game), '>get');
    await withControl('u');
    assert.equal(await lastLine(game), '>');
    await game.type('get food');
    await game.press('Enter');
    await game.waitForText(/>get food\nOk\.\n>/);

    await game.enter('s', FOUNTAIN);
    await game.press('ArrowUp');
    assert.equal(await lastLine(game), '>s');
    await game.press('ArrowUp');
    assert.equal(await lastLine(game), '>get food');
    await game.press('ArrowDown');
    assert.equal(await lastLine(game), '>s');
    await game.press('ArrowDown');
    assert.equal(await lastLine(game), '>');
    await game.type('g');
    await game.press('ArrowUp');
    assert.equal(await lastLine(game), '>get food', 'the latest line that begins so');
  }));

test('Tab completes the word being typed, as in the terminal', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.type('inve');
    await game.press('Tab');
    assert.equal(await lastLine(game), '>inventory');
    await game.press('Escape');
    await game.type('get foo');
    await game.press('Tab');
    await game.type('x');
    assert.equal(await lastLine(game), '>get food x', 'the word and its blank');
  }));

test('a key pressed during a pause ends it and is kept for the next read', () =>
  // Real time here: a 1-second pause after "Saving..." is cut short by the key.
  withGame(
    async (game) => {
      await startNewGame(game);
      await game.type('save');
      await game.press('Enter');
      await game.waitForText('Saving...');
      const pressed = Date.now();
      await game.type('i'); // during the 1-second pause after "Saving..."
      await game.waitForText('Saving...Done.');
      const waited = Date.now() - pressed;
      assert.ok(waited < 700, `the pause ended at the key's next tick, not after ${waited} ms`);
      await game.waitForText(/Done\.\n>i/);
    },
    { virtualTime: false },
  ));

test('a fight runs through its pauses to its end, deep in the calls of the game', () =>
  withGame(async (game) => {
    await startNewGame(game);
    for (const line of ['u', 'e', 'get dagger', 'w', 'd', 's', 's', 's', 'wield dagger', 's']) {
      await game.enter(line, new RegExp(`>${line}\\n(.*\\n)*>\\n`));
    }
    await game.enter('kill hellhound', /You killed hellhound\.|@@@ Press any key @@@/);
  }));

test('after quit the page says the game has ended, and Play again starts a new run', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.enter('s', FOUNTAIN);
    await game.enter('save', 'Saving...Done.');
    await game.enter('quit', 'Are you sure (y/n)?');
    await game.type('y');
    await game.waitForText('Ok...thanks for playing!');
    await game.ended();
    assert.equal(
      await game.page.$eval('#ended', (e) => e.textContent.includes('The game has ended.')),
      true,
    );
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'play-again');

    await game.press('Enter'); // on the focused button
    await game.waitForText('@@@ Press any key to continue @@@');
    assert.equal(await game.page.$eval('#ended', (e) => e.hidden), true);
    assert.equal(await game.page.evaluate(() => window.vellumorePage.runs), 2);
    assert.doesNotMatch(await game.screenText(), /thanks for playing/);
    // The save of the run before loads: the file was made readable (the runtime's umask).
    await game.press('Enter');
    await game.waitForText('(y/n)?');
    await game.type('y');
    await game.waitForText('Loading...Done.');
    await game.waitForText(FOUNTAIN);
  }));

test('Ctrl+C is the break key: the run ends at once and can start again', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.type('get');
    await game.page.keyboard.down('Control');
    await game.press('c');
    await game.page.keyboard.up('Control');
    await game.ended();
    assert.equal(await game.page.evaluate(() => window.vellumorePage.exitStatus), 0);
    // Keys typed into the screen after the end, the break key among them, are no part of
    // the next run.
    await game.page.click('#terminal');
    await game.type('zz');
    await game.page.keyboard.down('Control');
    await game.press('c');
    await game.page.keyboard.up('Control');
    await game.page.click('#play-again');
    await game.waitForText('@@@ Press any key to continue @@@');
    await startNewGame(game);
  }));

test('the terminal takes the keys after a click elsewhere on the page and a click on it', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await game.page.click('h1');
    await game.page.click('#terminal');
    await game.enter('s', FOUNTAIN);
    await game.page.click('#contrast-switch'); // a control gives the keys back to the game
    await game.enter('n', TAVERN);
  }));

test('the screen is light green on green, as text in the page; doc/WEB.md shows it', () =>
  withGame(async (game) => {
    // Wide enough for the map beside the terminal, as on a desktop.
    await game.page.setViewport({ width: 1600, height: 720 });
    await startNewGame(game);
    await game.enter('get food', 'Ok.');
    // The DOM renderer keeps the screen as text: selectable, and found by the browser.
    const text = await game.page.$eval('.xterm-rows', (rows) => rows.textContent);
    assert.match(text, new RegExp(TAVERN));

    const shot = await game.page.screenshot({ path: screenshotPath('web-page.png') });
    const counts = await game.page.evaluate(async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const box = document.getElementById('terminal').getBoundingClientRect();
      const canvas = document.createElement('canvas');
      canvas.width = box.width;
      canvas.height = box.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, box.x, box.y, box.width, box.height, 0, 0, box.width, box.height);
      const pixels = context.getImageData(0, 0, box.width, box.height).data;
      const count = {};
      for (let i = 0; i < pixels.length; i += 4) {
        const colour = `${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`;
        count[colour] = (count[colour] || 0) + 1;
      }
      return count;
    }, Buffer.from(shot).toString('base64'));
    const ranked = Object.entries(counts).sort((a, b) => b[1] - a[1]);
    assert.equal(ranked[0][0], '0,170,0', 'the green background (PC 2)');
    assert.equal(ranked[1][0], '85,255,85', 'the light green text (PC 10)');
  }));
