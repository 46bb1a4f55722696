// The map beside the terminal as a player meets it: it grows room by room with the current room
// marked, shows a dark room dark until the lantern lights it, starts over after a death, comes
// back with a loaded game, and its switch is remembered.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { screenshotPath, testBrowser, answerLoadQuestion } from './harness.mjs';

const TAVERN = 'Inside a Small Tavern';
const DARKNESS = 'It is too dark to see much of anything!';
// Room numbers, as the page's data-room gives them.
const TAVERN_ROOM = 1,
  FOUNTAIN = 5,
  SHOP = 3,
  ENTRANCE = 9,
  PATH = 10,
  BURNT_EDGE = 11;
const INTERSECTION = 12,
  MEADOW = 13,
  MEADOW_KNOLL = 14,
  ASH_WASTE = 30;

const { withGame, scratch } = testBrowser('map');

async function startNewGame(game) {
  await answerLoadQuestion(game, 'n');
  await waitForCurrent(game, TAVERN_ROOM);
}

// What the map draws: the rooms in order, the current one, the dark ones, and the names.
async function drawn(game) {
  return game.page.$$eval('#map [data-room]', (rooms) => {
    const seen = rooms.map((room) => ({
      id: Number(room.dataset.room),
      current: room.classList.contains('current'),
      dark: room.classList.contains('dark'),
      name: room.querySelector('text')
        ? [...room.querySelectorAll('tspan')].map((line) => line.textContent).join(' ')
        : null,
    }));
    seen.sort((a, b) => a.id - b.id);
    return {
      rooms: seen.map((room) => room.id),
      current: seen.filter((room) => room.current).map((room) => room.id),
      dark: seen.filter((room) => room.dark).map((room) => room.id),
      names: Object.fromEntries(seen.map((room) => [room.id, room.name])),
    };
  });
}

function waitForCurrent(game, room) {
  return game.page.waitForSelector(`#map .room.current[data-room="${room}"]`, { timeout: 10000 });
}

// Types each line; after a move, waits for the map to mark the room it led to.
async function walk(game, steps) {
  for (const [line, room] of steps) {
    await game.enter(line);
    if (room) await waitForCurrent(game, room);
    else await game.waitForText(/\n>\s*$/);
  }
}

const byNumber = (rooms) => [...rooms].sort((a, b) => a - b);

test('a walk of six rooms draws exactly those, the current one marked at every step', () =>
  withGame(async (game) => {
    await startNewGame(game);
    assert.deepEqual(await drawn(game), {
      rooms: [TAVERN_ROOM],
      current: [TAVERN_ROOM],
      dark: [],
      names: { [TAVERN_ROOM]: TAVERN },
    });
    const seen = [TAVERN_ROOM];
    for (const [line, room] of [
      ['s', FOUNTAIN],
      ['s', ENTRANCE],
      ['s', PATH],
      ['e', MEADOW],
      ['e', MEADOW_KNOLL],
    ]) {
      await walk(game, [[line, room]]);
      seen.push(room);
      const map = await drawn(game);
      assert.deepEqual(map.rooms, byNumber(seen), `after ${line} to room ${room}`);
      assert.deepEqual(map.current, [room]);
    }
    // Back the same way: nothing new, the mark moves.
    await walk(game, [['w', MEADOW]]);
    assert.deepEqual((await drawn(game)).rooms, byNumber(seen));
    assert.deepEqual((await drawn(game)).current, [MEADOW]);

    // One line per pair of seen rooms joined, a stub for every way to a room not seen yet.
    const ways = await game.page.$$eval('#map .way', (lines) => lines.length);
    assert.equal(
      ways,
      5,
      'tavern-fountain, fountain-entrance, entrance-path, path-meadow, the meadows',
    );
    const stubs = await game.page.$$eval('#map .stub', (lines) => lines.length);
    assert.equal(stubs, 5, 'the shop, the church, the burnt forest, the path south, the pond');
    const marks = await game.page.$$eval(
      `#map [data-room="${TAVERN_ROOM}"] .mark`,
      (m) => m.length,
    );
    assert.equal(marks, 1, 'the stairs up from the tavern');
  }));

test('a room seen in the dark is drawn dark, without its name, until the lantern lights it', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await walk(game, [
      ['s', FOUNTAIN],
      ['s', ENTRANCE],
      ['s', PATH],
      ['w', BURNT_EDGE],
    ]);
    await game.enter('n', DARKNESS);
    await waitForCurrent(game, ASH_WASTE);
    let map = await drawn(game);
    assert.deepEqual(map.dark, [ASH_WASTE]);
    assert.equal(map.names[ASH_WASTE], null);
    assert.equal(map.names[BURNT_EDGE], 'In a Burnt Forest', 'the rooms of the day keep theirs');

    // The lantern from the small room upstairs, the oil from the shop.
    await walk(game, [
      ['s', BURNT_EDGE],
      ['e', PATH],
      ['n', ENTRANCE],
      ['n', FOUNTAIN],
      ['n', TAVERN_ROOM],
      ['u', 2],
      ['e', 4],
      ['get lantern'],
      ['w', 2],
      ['d', TAVERN_ROOM],
      ['s', FOUNTAIN],
      ['e', SHOP],
      ['buy oil'],
      ['use lantern'],
      ['w', FOUNTAIN],
      ['s', ENTRANCE],
      ['s', PATH],
      ['w', BURNT_EDGE],
    ]);
    assert.deepEqual(
      (await drawn(game)).dark,
      [ASH_WASTE],
      'the lantern lit elsewhere shows nothing yet',
    );
    await walk(game, [['n', ASH_WASTE]]);
    map = await drawn(game);
    assert.deepEqual(map.dark, []);
    assert.equal(map.names[ASH_WASTE], 'In a Burnt Forest');
  }));

test('a death starts the map over from the tavern', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await walk(game, [
      ['s', FOUNTAIN],
      ['e', SHOP],
      ['w', FOUNTAIN],
      ['s', ENTRANCE],
      ['s', PATH],
      ['s', INTERSECTION],
    ]);
    await game.enter('s', '@@@ Press any key @@@'); // past the hellhound
    await game.press('Enter');
    await game.waitForText('@@@ Press any key to continue @@@');
    assert.deepEqual((await drawn(game)).rooms, [], 'nothing of the dead game');
    await startNewGame(game);
    assert.deepEqual((await drawn(game)).rooms, [TAVERN_ROOM]);
  }));

test('a load brings back the rooms seen when that game was saved, and no others', () =>
  withGame(async (game) => {
    await startNewGame(game);
    await walk(game, [
      ['s', FOUNTAIN],
      ['e', SHOP],
    ]);
    await game.enter('save', 'Saving...Done.');
    await walk(game, [
      ['w', FOUNTAIN],
      ['s', ENTRANCE],
    ]); // seen after the save

    await game.reloadAfresh();
    await answerLoadQuestion(game, 'y');
    await waitForCurrent(game, SHOP);
    assert.deepEqual(await drawn(game).then((map) => [map.rooms, map.current]), [
      [TAVERN_ROOM, SHOP, FOUNTAIN].sort((a, b) => a - b),
      [SHOP],
    ]);

    // A save from elsewhere (here: the same one, its room changed to the village entrance)
    // brings no rooms of its own: the map starts from the loaded room.
    const elsewhere = (await game.storedSave()).split('\r\n');
    elsewhere[3] = ' 9 ';
    const file = join(scratch, 'game.sav');
    writeFileSync(file, Buffer.from(elsewhere.join('\r\n'), 'latin1'));
    await game.upload(file);
    await game.enter('quit', 'Are you sure (y/n)?');
    await game.type('y');
    await game.ended();
    await game.page.click('#play-again');
    await answerLoadQuestion(game, 'y');
    await waitForCurrent(game, ENTRANCE);
    assert.deepEqual((await drawn(game)).rooms, [ENTRANCE]);
  }));

test('the map refits its panel when the window is resized', () =>
  withGame(async (game) => {
    await game.page.setViewport({ width: 1600, height: 720 });
    await startNewGame(game);
    // West to the toolshed: a map three rooms wide, drawn larger than its narrower panel.
    await walk(game, [
      ['s', FOUNTAIN],
      ['w', 6],
      ['n', 7],
      ['w', 8],
    ]);
    const width = () => game.page.$eval('#map svg', (svg) => Number(svg.getAttribute('width')));
    const wide = await width();
    await game.page.setViewport({ width: 1280, height: 800 });
    await game.page.waitForFunction(
      (wide) => Number(document.querySelector('#map svg').getAttribute('width')) < wide,
      {},
      wide,
    );
    assert.ok((await width()) < wide);
  }));

test('the Map switch hides and shows the panel, and the page remembers it', () =>
  withGame(async (game) => {
    const shown = () => game.page.$eval('#map', (map) => !map.hidden && map.offsetHeight > 0);
    const checked = () => game.page.$eval('#map-switch', (box) => box.checked);
    assert.equal(await shown(), true, 'shown at first');
    await game.page.click('#map-switch');
    assert.equal(await shown(), false);
    await game.reload();
    assert.equal(await shown(), false, 'still hidden after a reload');
    assert.equal(await checked(), false);
    await startNewGame(game); // the map goes on following while hidden
    await game.page.click('#map-switch');
    assert.equal(await shown(), true);
    assert.deepEqual((await drawn(game)).current, [TAVERN_ROOM]);
    await game.reload();
    assert.equal(await shown(), true, 'shown again after a reload');
    assert.equal(await checked(), true);
  }));

test('the page with the map, as doc/WEB.md shows it', () =>
  withGame(async (game) => {
    await game.page.setViewport({ width: 1600, height: 720 });
    await startNewGame(game);
    await walk(game, [
      ['s', FOUNTAIN],
      ['e', SHOP],
      ['w', FOUNTAIN],
      ['w', 6],
      ['n', 7],
      ['w', 8],
      ['e', 7],
      ['s', 6],
      ['e', FOUNTAIN],
      ['s', ENTRANCE],
      ['s', PATH],
      ['w', BURNT_EDGE],
      ['n', ASH_WASTE],
      ['s', BURNT_EDGE],
      ['e', PATH],
      ['e', MEADOW],
    ]);
    const box = await game.page.$eval('main', (main) => {
      const { x, y, width, height } = main.getBoundingClientRect();
      return { x, y, width, height };
    });
    await game.page.screenshot({ path: screenshotPath('web-map.png'), clip: box });
    const beside = await game.page.evaluate(() => {
      const terminal = document.getElementById('terminal').getBoundingClientRect();
      const map = document.getElementById('map').getBoundingClientRect();
      return map.left >= terminal.right && map.top === terminal.top;
    });
    assert.equal(beside, true, 'beside the terminal in a wide window');
  }));
