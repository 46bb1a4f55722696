// The map beside the terminal: the rooms seen in this game (web/map_drawing.js draws them, and
// web/map_words.js writes them in words). The game tells it each new game, each load and each
// room it presents (src/web/map_watch.cpp); what was seen is kept in localStorage beside the
// saved game, since game.sav holds only the game's own 58 numbers. The switch shows or hides
// the panel, as the player left it last time.
import { read, write, SAVED_GAME, MAP_OF_SAVE, MAP_SHOWN } from './storage.js';
import { createMapDrawing } from './map_drawing.js';
import { writeMapInWords } from './map_words.js';

// The saved game as the storage keeps it (the text of its bytes' char codes), or null.
function saveText() {
  return read(SAVED_GAME);
}

// The rooms kept in the storage beside the save, judged as an upload is: the storage may
// hold anything (another page's version, a hand's edit), so whatever is odd is dropped, and
// a save that is not the one the map was kept with keeps nothing.
function keptRooms(text, plan) {
  const rooms = new Map();
  let kept = null;
  try {
    kept = JSON.parse(text);
  } catch (damaged) {
    return rooms;
  }
  if (!kept || typeof kept.save !== 'string' || kept.save !== saveText()) return rooms;
  if (!Array.isArray(kept.seen)) return rooms;
  for (const entry of kept.seen) {
    if (!Array.isArray(entry) || entry.length !== 2) continue;
    const [room, lit] = entry;
    const known = Number.isInteger(room) && room > 0 && room < plan.rooms.length;
    if (known && typeof lit === 'boolean') rooms.set(room, lit);
  }
  return rooms;
}

export function offerMap(page) {
  const panel = document.getElementById('map');
  const view = document.getElementById('map-view');
  const words = document.getElementById('map-words');
  const mapSwitch = document.getElementById('map-switch');
  const drawPicture = createMapDrawing(view);

  const map = {
    plan: null,
    seen: new Map(), // room → true once seen lit, false while seen only in the dark
    current: 0,
  };
  window.vellumoreMap = map;
  // A run that caught up with a kept game drew nothing on its way.
  page.hear('caughtUp', () => map.draw());

  // What the game tells (src/web/map_watch.cpp).
  map.gameStarted = function () {
    map.seen = new Map();
    map.current = 0;
    map.draw();
  };
  // The rooms seen when this save was made, if this page made it; else the loaded room only.
  map.savedGameLoaded = function () {
    map.seen = keptRooms(read(MAP_OF_SAVE), map.plan);
    map.current = 0;
  };
  map.roomPresented = function (room, lit) {
    map.seen.set(room, map.seen.get(room) === true || lit);
    map.current = room;
    map.draw();
    page.reading.expectHeading(map.plan.rooms[room].name);
  };
  map.gameSaved = function () {
    // The map is a help only: a storage that refuses it loses nothing of the game.
    write(MAP_OF_SAVE, JSON.stringify({ save: saveText(), seen: [...map.seen] }));
  };
  map.draw = function () {
    if (!map.plan || page.holding) return;
    drawPicture(map.plan, map.seen, map.current, panel.hidden);
    writeMapInWords(words, map.plan, map.seen, map.current);
  };

  function showPanel(shown) {
    panel.hidden = !shown;
    mapSwitch.checked = shown;
    if (shown) map.draw();
    page.layoutChanged();
  }
  // A panel that changes its size (a resized window, the screen's text size) is drawn anew.
  new ResizeObserver(() => {
    if (!panel.hidden) map.draw();
  }).observe(view);
  showPanel(read(MAP_SHOWN) !== 'hidden');
  mapSwitch.addEventListener('change', () => {
    write(MAP_SHOWN, mapSwitch.checked ? 'shown' : 'hidden');
    showPanel(mapSwitch.checked);
    page.giveBackKeys();
  });

  // Told before the page starts the first run, so that the map hears its first new game.
  page.hear('game', (game) => {
    map.plan = JSON.parse(game.ccall('vellumore_map_plan', 'string', [], []));
    game.vellumoreMap = map;
    game.onGameSaved = map.gameSaved;
  });
}
