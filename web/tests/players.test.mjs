// The page as every player meets it: a screen reader's reading view with the plain lines of
// the terminal game, the accessibility tree, WCAG's rules in the high contrast theme, a
// keyboard's way out, a phone's narrow screen and text box, copying, remembered choices, and
// the page's own messages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  ROOT,
  NATIVE_BINARY,
  screenshotPath,
  testBrowser,
  answerLoadQuestion,
} from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const FOUNTAIN = 'By a large Fountain';
const AXE = join(ROOT, 'web', 'node_modules', 'axe-core', 'axe.min.js');

const { withGame, scratch } = testBrowser('players');

const readingLines = (game) => game.page.evaluate(() => window.vellumorePage.reading.lines());

// The terminal game through a pipe, given the keys: its plain lines.
function plainLines(keys) {
  assert.ok(existsSync(NATIVE_BINARY), `${NATIVE_BINARY} is built by make build`);
  const dir = join(scratch, `plain-${Math.random().toString(36).slice(2)}`);
  mkdirSync(dir);
  const run = spawnSync(NATIVE_BINARY, [], { cwd: dir, input: keys, timeout: 30000 });
  assert.equal(run.status, 0, String(run.stderr));
  return String(run.stdout).replace(/\n$/, '').split('\n');
}

// Short walks: the keys after the title's key and the load question's n, line by line.
const WALKS = [
  { name: 'a look', lines: ['look'] },
  { name: 'out to the fountain and back', lines: ['s', 'n', 'i'] },
  { name: 'a word the game does not know', lines: ['xyzzy', 'get'] },
  { name: 'upstairs for the lantern', lines: ['u', 'e', 'get lantern', 'w', 'd'] },
];

test('the reading view holds exactly the plain lines of the terminal game, walk by walk', () =>
  withGame(async (game) => {
    await game.page.click('#reading-switch');
    for (const walk of WALKS) {
      await game.reloadAfresh();
      await game.page.waitForFunction(() => window.vellumorePage.reading.lines().length > 0);
      await game.page.focus('#reading-input');
      await game.page.keyboard.type(' ');
      await game.waitForText('(y/n)?');
      await game.page.keyboard.type('n');
      await game.waitForText(/\n>\s*$/);
      for (const line of walk.lines) {
        await game.page.keyboard.type(line);
        await game.page.keyboard.press('Enter');
        await game.waitForText(new RegExp(`>${line}\\n(.*\\n)*>\\s*$`));
      }
      const plain = plainLines(` n${walk.lines.map((line) => `${line}\n`).join('')}`);
      assert.deepEqual(await readingLines(game), plain, walk.name);
    }
  }));

test('the reading view chosen during play shows the newest lines, and follows the game', () =>
  withGame(async (game) => {
    await answerLoadQuestion(game, 'n');
    await game.waitForText(TAVERN);
    for (const line of ['look', 'look', 'look']) await game.enter(line, /\n>\s*$/);
    await game.page.click('#reading-switch');
    const atBottom = () =>
      game.page.$eval(
        '#reading-log',
        (log) =>
          log.scrollHeight > log.clientHeight &&
          log.scrollTop + log.clientHeight >= log.scrollHeight - 4,
      );
    assert.ok(await atBottom(), 'the newest lines are in view');
    await game.page.focus('#reading-input');
    await game.page.keyboard.type('s');
    await game.page.keyboard.press('Enter');
    await game.waitForText(FOUNTAIN);
    assert.ok(await atBottom(), "the turn's answer is in view");
  }));

test("the accessibility tree has the game's lines as a log, and the map in words", () =>
  withGame(async (game) => {
    await game.page.click('#reading-switch');
    await answerLoadQuestion(game, 'n');
    await game.waitForText(TAVERN);
    await game.enter('s', FOUNTAIN);
    const all = await game.accessibilityNodes();
    const log = all.find((node) => node.role === 'log');
    assert.ok(log, 'a log');
    const inLog = JSON.stringify(log);
    assert.match(inLog, /Obvious exits: < \/north\/ south\/ east\/ west\/ >/);
    assert.ok(
      all.some((node) => node.role === 'heading' && node.name === FOUNTAIN),
      'the room is a heading',
    );
    const list = all.find((node) => node.role === 'list' && /in words/.test(node.name));
    assert.ok(list, 'the map in words');
    assert.match(
      JSON.stringify(list),
      /By a large Fountain \(you are here\): ways out north, south, east, west; not yet taken south, east, west\./,
    );
    assert.match(
      JSON.stringify(list),
      /Inside a Small Tavern: ways out south, up; not yet taken up\./,
    );
  }));

for (const [how, start] of [
  ['the switch', (game) => game.page.click('#contrast-switch')],
  [
    'the system (prefers-contrast: more)',
    async (game) => {
      await game.wish([{ name: 'prefers-contrast', value: 'more' }]);
      await game.reload();
    },
  ],
]) {
  test(`axe finds no serious or critical WCAG 2.1 A or AA fault in the high contrast theme, started by ${how}`, () =>
    withGame(async (game) => {
      await start(game);
      await answerLoadQuestion(game, 'n');
      await game.waitForText(TAVERN);
      for (const reading of [false, true]) {
        if (reading) await game.page.click('#reading-switch');
        await game.page.addScriptTag({ path: AXE });
        const faults = await game.page.evaluate(async () => {
          const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
          });
          return result.violations
            .filter((fault) => fault.impact === 'serious' || fault.impact === 'critical')
            .map((fault) => `${fault.id}: ${fault.nodes.map((node) => node.target).join(' ')}`);
        });
        assert.deepEqual(faults, [], reading ? 'the reading view' : 'the screen');
      }
    }));
}

test("Shift+Tab leaves the terminal for the page's controls, and Tab stays in the game", () =>
  withGame(async (game) => {
    await answerLoadQuestion(game, 'n');
    await game.waitForText(TAVERN);
    const focused = () =>
      game.page.evaluate(() => document.activeElement.closest('#terminal') !== null);
    assert.equal(await focused(), true);
    await game.press('Tab');
    assert.equal(await focused(), true, "Tab is the game's");
    await game.page.keyboard.down('Shift');
    await game.press('Tab');
    await game.page.keyboard.up('Shift');
    assert.equal(await focused(), false, 'Shift+Tab leaves');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'say-again');
    await game.press('Tab');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'say-earlier');
    assert.match(
      await game.page.$eval('#keys-note', (note) => note.textContent),
      /Shift\+Tab leaves the game for the page's buttons/,
    );
  }));

test('in the reading view the keys note says where Shift+Tab goes, and it goes there', () =>
  withGame(async (game) => {
    await game.page.click('#reading-switch');
    await game.page.focus('#reading-input');
    const note = await game.page.$eval('#keys-note', (note) => note.textContent);
    assert.match(note, /Shift\+Tab goes back to the game's lines/);
    assert.doesNotMatch(note, /leaves the game/);
    await game.page.keyboard.down('Shift');
    await game.press('Tab');
    await game.page.keyboard.up('Shift');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'reading-log');
    // A key typed there is the game's, and typing goes on in the box.
    await game.type(' ');
    await game.waitForText('(y/n)?');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), 'reading-input');
  }));

for (const [width, height] of [
  [390, 844],
  [320, 640],
]) {
  test(`at ${width}x${height} with touch nothing is cut off, and the text box plays`, () =>
    withGame(async (game) => {
      await game.page.emulate({
        viewport: { width, height, isMobile: true, hasTouch: true },
        userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
      });
      await game.reload();
      const cutOff = () =>
        game.page.evaluate(() => {
          const out = [];
          for (const element of document.querySelectorAll('main *')) {
            const box = element.getBoundingClientRect();
            // The widget's helpers and the map in words are out of sight on purpose; the word
            // bar's words scroll sideways inside it.
            if (box.width === 0 || element.closest('#map-words, .xterm-helpers, #word-bar button'))
              continue;
            if (box.left < -0.5 || box.right > innerWidth + 0.5)
              out.push(element.id || element.className);
          }
          return { out, scrolls: document.documentElement.scrollWidth > innerWidth };
        });
      assert.deepEqual(await cutOff(), { out: [], scrolls: false }, 'the reading view');
      assert.equal(await game.page.$eval('#reading', (view) => view.className), '');
      await game.page.tap('#reading-input');
      await game.page.keyboard.type(' ');
      await game.waitForText('(y/n)?');
      await game.page.keyboard.type('n'); // a single key answers at once
      await game.waitForText(TAVERN);
      await game.page.keyboard.type('s');
      await game.page.tap('#key-bar [data-key="Enter"]');
      await game.waitForText(FOUNTAIN);
      await game.page.tap('#key-bar [data-key="Up"]');
      await game.page.waitForFunction(() => document.getElementById('reading-input').value === 's');
      await game.page.keyboard.press('Enter');
      await game.waitForText(/>s\n(.*\n)*>s\n/);
      if (width === 390) await game.page.screenshot({ path: screenshotPath('web-phone.png') });
      await game.page.keyboard.type('inve');
      await game.page.tap('#key-bar [data-key="Tab"]'); // completed by the game, shown in the box
      await game.page.waitForFunction(
        () => document.getElementById('reading-input').value === 'inventory',
      );
      await game.page.tap('#key-bar [data-key="Escape"]');
      await game.page.waitForFunction(() => document.getElementById('reading-input').value === '');
      // A terminal's word erase and line kill, in the box as on the game's line.
      await game.page.keyboard.type('get the food');
      await game.page.keyboard.down('Control');
      await game.page.keyboard.press('w');
      await game.page.keyboard.up('Control');
      await game.waitForText(/^>get the\s*$/m);
      assert.equal(await game.page.$eval('#reading-input', (box) => box.value), 'get the ');
      await game.page.keyboard.down('Control');
      await game.page.keyboard.press('u');
      await game.page.keyboard.up('Control');
      await game.waitForText(/^>\s*$/m);
      assert.equal(await game.page.$eval('#reading-input', (box) => box.value), '');

      await game.page.tap('#reading-switch'); // the 80x25 screen, scaled to the width
      // As the player sees it: once the widget has drawn the screen it shows again.
      await game.page.evaluate(
        () => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))),
      );
      assert.deepEqual(await cutOff(), { out: [], scrolls: false }, 'the screen');
    }));
}

test('at 1280x800 the screen, the map and the buttons fit without scrolling', () =>
  withGame(async (game) => {
    await game.page.setViewport({ width: 1280, height: 800 }); // the page fits itself anew
    await game.page.waitForFunction(() => window.vellumorePage.terminal.options.fontSize < 18);
    const fits = await game.page.evaluate(() => {
      const terminal = document.getElementById('terminal').getBoundingClientRect();
      const map = document.getElementById('map').getBoundingClientRect();
      const controls = document.getElementById('controls').getBoundingClientRect();
      return {
        beside: map.left >= terminal.right,
        below: controls.bottom <= innerHeight,
        scrolls: document.documentElement.scrollHeight > innerHeight,
      };
    });
    assert.deepEqual(fits, { beside: true, below: true, scrolls: false });
  }));

test('at 1280x800 with the map shown each larger text size makes the screen larger', () =>
  withGame(async (game) => {
    await game.page.setViewport({ width: 1280, height: 800 });
    const at = {};
    for (const size of ['14', '18', '22', '26']) {
      await game.page.select('#font-size', size);
      at[size] = await game.page.evaluate(() => {
        const screen = document.getElementById('terminal').getBoundingClientRect();
        const map = document.getElementById('map').getBoundingClientRect();
        return {
          font: window.vellumorePage.terminal.options.fontSize,
          mapBelow: map.top >= screen.bottom,
        };
      });
    }
    assert.deepEqual(at['14'], { font: 14, mapBelow: false });
    // Normal: the screen gives way to the map beside it, and the page fits the window.
    assert.ok(at['18'].font > 14 && at['18'].font < 18 && !at['18'].mapBelow, 'normal');
    // Larger than normal: the map gives way, below the screen.
    assert.deepEqual(at['22'], { font: 22, mapBelow: true });
    assert.ok(at['26'].font > 22 && at['26'].mapBelow, 'larger');
  }));

test('Ctrl+C with text selected copies it and the game goes on', () =>
  withGame(async (game) => {
    await game.context.overridePermissions(game.url, [
      'clipboard-read',
      'clipboard-write',
      'clipboard-sanitized-write',
    ]);
    await answerLoadQuestion(game, 'n');
    await game.waitForText(TAVERN);
    await game.page.evaluate(() => window.vellumorePage.terminal.selectLines(2, 2));
    await game.page.keyboard.down('Control');
    await game.press('c');
    await game.page.keyboard.up('Control');
    await game.enter('s', FOUNTAIN);
    assert.equal(await game.page.evaluate(() => window.vellumorePage.running), true);
    assert.match(
      await game.page.evaluate(() => navigator.clipboard.readText()),
      /Inside a Small Tavern/,
    );
  }));

test('the reading view, the high contrast theme and the text size are remembered', () =>
  withGame(async (game) => {
    await game.page.click('#reading-switch');
    await game.page.click('#contrast-switch');
    await game.page.select('#font-size', '22');
    await game.reload();
    const kept = await game.page.evaluate(() => ({
      reading: !document.getElementById('reading').classList.contains('behind-screen'),
      contrast: document.body.classList.contains('contrast'),
      size: document.getElementById('font-size').value,
      focused: document.activeElement.id,
    }));
    assert.deepEqual(kept, { reading: true, contrast: true, size: '22', focused: 'reading-input' });
    // The default is the game's light green on green.
    await game.page.evaluate(() => localStorage.clear());
    await game.reload();
    assert.equal(
      await game.page.evaluate(() => document.body.classList.contains('contrast')),
      false,
    );
  }));

test('an upload asks before it replaces the save kept here, and at the load question loads at once', () =>
  withGame(async (game) => {
    await answerLoadQuestion(game, 'n');
    await game.waitForText(TAVERN);
    await game.enter('s', FOUNTAIN);
    await game.enter('save', 'Saving...Done.');
    const fountainSave = await game.storedSave();
    const file = join(scratch, 'tavern.sav');
    const lines = fountainSave.split('\r\n');
    lines[3] = ' 1 ';
    writeFileSync(file, Buffer.from(lines.join('\r\n'), 'latin1'));

    game.answer = false;
    await game.upload(file);
    assert.equal(game.questions.length, 1);
    assert.equal(await game.storedSave(), fountainSave, 'kept when the player says no');
    assert.match(await game.status(), /unchanged/);

    game.answer = true;
    await game.upload(file);
    assert.match(await game.status(), /loads at the next y/);
    await game.enter('s', 'By a large Fountain');
    assert.equal(await game.status(), '', 'the message goes once the player types');

    await game.reloadAfresh();
    await game.press('Enter');
    await game.waitForText('(y/n)?');
    await game.upload(file);
    await game.waitForText('Loading...Done.');
    await game.waitForText(TAVERN);
    await game.waitForText(/\n>\s*$/);
    // The game's own lines after it, the loaded room and the next prompt, leave it standing.
    assert.equal(await game.status(), 'Saved game uploaded: it loads now.');
    await game.enter('look', TAVERN);
    assert.equal(await game.status(), '');
  }));

test('a run ended by a fatal report says the report again beside Play again', () =>
  withGame(async (game) => {
    await answerLoadQuestion(game, 'y'); // no saved game in this browser: error 53
    await game.ended();
    // The page is handed the report's number and place, and says them as the screen does.
    const told = await game.page.$eval('#ended-text', (ended) => ended.textContent);
    const [shown] = (await game.screenText()).match(/Error 53 at pgm-ctr: \d+/);
    assert.equal(told, `The game has ended: ${shown}.`);
  }));
