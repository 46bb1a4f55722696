// The map beside the terminal: the rooms seen in this game, drawn as SVG from the plan the game
// gives (src/web/map_plan.cpp). The game tells it each new game, each load and each room it
// presents (src/web/map_watch.cpp); what was seen is kept in localStorage beside the saved
// game, since game.sav holds only the game's own 58 numbers.
import { read, write, SAVED_GAME, MAP_OF_SAVE, MAP_SHOWN } from './storage.js';
import { writeMapInWords } from './map_words.js';

// `giveBackKeys` hands the keyboard back to the game after a click on the switch,
// `switched` tells the page that the panel came or went, `roomShown(name)` that the game
// presented a room.
export function createMap({ giveBackKeys, switched, roomShown }) {
  const SVG = 'http://www.w3.org/2000/svg';
  // One cell of the plan's grid, and the box of a room in it, in pixels.
  const CELL_WIDTH = 136;
  const CELL_HEIGHT = 64;
  const BOX_WIDTH = 120;
  const BOX_HEIGHT = 46;
  const STUB = 12; // how far a way out to a room not yet seen reaches out of the box
  const MARK = 10; // the size of the marks of the ways up and down
  const NAME_LINE = 17; // characters on one line of a name
  const LARGEST_SCALE = 1.4;
  const SMALLEST_SCALE = 0.9;
  const DIRECTIONS = ['north', 'south', 'east', 'west', 'up', 'down'];
  const STEPS = [
    [0, -1],
    [0, 1],
    [1, 0],
    [-1, 0],
  ]; // north, south, east, west; north is up
  const OPPOSITE = [1, 0, 3, 2];

  const panel = document.getElementById('map');
  const view = document.getElementById('map-view');
  const words = document.getElementById('map-words');
  const mapSwitch = document.getElementById('map-switch');

  const map = {
    plan: null,
    seen: new Map(), // room → true once seen lit, false while seen only in the dark
    current: 0,
  };
  window.vellumoreMap = map;

  // The saved game as the storage keeps it (the text of its bytes' char codes), or null.
  function saveText() {
    return read(SAVED_GAME);
  }

  // The rooms kept in the storage beside the save, judged as an upload is: the storage may
  // hold anything (another page's version, a hand's edit), so whatever is odd is dropped, and
  // a save that is not the one the map was kept with keeps nothing.
  function keptRooms(text) {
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
      const known = Number.isInteger(room) && room > 0 && room < map.plan.rooms.length;
      if (known && typeof lit === 'boolean') rooms.set(room, lit);
    }
    return rooms;
  }

  // What the game tells (src/web/map_watch.cpp).
  map.gameStarted = function () {
    map.seen = new Map();
    map.current = 0;
    map.draw();
  };
  // The rooms seen when this save was made, if this page made it; else the loaded room only.
  map.savedGameLoaded = function () {
    map.seen = keptRooms(read(MAP_OF_SAVE));
    map.current = 0;
  };
  map.roomPresented = function (room, lit) {
    map.seen.set(room, map.seen.get(room) === true || lit);
    map.current = room;
    map.draw();
    roomShown(map.plan.rooms[room].name);
  };
  map.gameSaved = function () {
    // The map is a help only: a storage that refuses it loses nothing of the game.
    write(MAP_OF_SAVE, JSON.stringify({ save: saveText(), seen: [...map.seen] }));
  };

  function element(name, attributes, parent) {
    const made = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    if (parent) parent.appendChild(made);
    return made;
  }

  // A point of the plan in half cells (the centre of cell c is at 2c + 1) in pixels.
  const pixelX = (x) => (x * CELL_WIDTH) / 2;
  const pixelY = (y) => (y * CELL_HEIGHT) / 2;
  const centreOf = (room) => {
    const { column, row } = map.plan.rooms[room];
    return [pixelX(2 * column + 1), pixelY(2 * row + 1)];
  };

  // A name in lines that fit the box, broken between words.
  function nameLines(name) {
    const lines = [];
    for (const word of name.split(' ')) {
      const last = lines.length - 1;
      if (last >= 0 && lines[last].length + 1 + word.length <= NAME_LINE) lines[last] += ' ' + word;
      else lines.push(word);
    }
    return lines;
  }

  // The corners of the way from one room to the other, ending at the edge of the second
  // room's box, where an arrow points into it.
  function wayCorners(from, direction, to) {
    // A bend of a two-way passage may be listed from either end: from the other one, its
    // route is walked backwards.
    const bend = map.plan.bends.find(
      (b) => b.from === from && b.direction === DIRECTIONS[direction],
    );
    const back = bend
      ? null
      : map.plan.bends.find(
          (b) =>
            b.from === to &&
            b.direction === DIRECTIONS[OPPOSITE[direction]] &&
            map.plan.rooms[from].exits[direction] === to,
        );
    const route = bend ? bend.route : back ? [...back.route].reverse() : null;
    const corners = route
      ? route.map(([x, y]) => [pixelX(x), pixelY(y)])
      : [centreOf(from), centreOf(to)];
    const [x, y] = corners[corners.length - 1];
    const [px, py] = corners[corners.length - 2];
    if (px === x) corners[corners.length - 1] = [x, y - Math.sign(y - py) * (BOX_HEIGHT / 2)];
    else corners[corners.length - 1] = [x - Math.sign(x - px) * (BOX_WIDTH / 2), y];
    return corners;
  }

  function drawWays(room, lines) {
    const exits = map.plan.rooms[room].exits;
    const [cx, cy] = centreOf(room);
    for (let direction = 0; direction < 4; ++direction) {
      const to = exits[direction];
      if (!to) continue;
      if (!map.seen.has(to)) {
        const [dx, dy] = STEPS[direction];
        const x = cx + dx * (BOX_WIDTH / 2),
          y = cy + dy * (BOX_HEIGHT / 2);
        element(
          'line',
          { class: 'stub', x1: x, y1: y, x2: x + dx * STUB, y2: y + dy * STUB },
          lines,
        );
        continue;
      }
      const oneWay = map.plan.rooms[to].exits[OPPOSITE[direction]] !== room;
      if (!oneWay && to < room) continue; // drawn once, from the lower room
      const points = wayCorners(room, direction, to)
        .map((p) => p.join(','))
        .join(' ');
      element('polyline', { class: oneWay ? 'way one-way' : 'way', points }, lines);
    }
  }

  // A room's box, its marks of the ways up and down, and its name when it was seen lit.
  function drawRoom(room, lit) {
    const { name, exits } = map.plan.rooms[room];
    const [cx, cy] = centreOf(room);
    const group = element('g', { class: lit ? 'room' : 'room dark', 'data-room': room });
    element(
      'rect',
      {
        x: cx - BOX_WIDTH / 2,
        y: cy - BOX_HEIGHT / 2,
        width: BOX_WIDTH,
        height: BOX_HEIGHT,
        rx: 4,
      },
      group,
    );
    const left = cx - BOX_WIDTH / 2,
      top = cy - BOX_HEIGHT / 2;
    const right = left + BOX_WIDTH,
      bottom = top + BOX_HEIGHT;
    // Up toward the room above, north-east of this one; down toward the south-west.
    if (exits[4]) {
      element(
        'path',
        {
          class: 'mark',
          d: `M${right - 3} ${top + 3}h${-MARK}l${MARK} ${MARK}z`,
        },
        group,
      ).appendChild(document.createElementNS(SVG, 'title')).textContent = 'up';
    }
    if (exits[5]) {
      element(
        'path',
        {
          class: 'mark',
          d: `M${left + 3} ${bottom - 3}h${MARK}l${-MARK} ${-MARK}z`,
        },
        group,
      ).appendChild(document.createElementNS(SVG, 'title')).textContent = 'down';
    }
    if (!lit) return group;
    const lines = nameLines(name);
    const text = element('text', { x: cx, y: cy - (lines.length - 1) * 6.5 }, group);
    lines.forEach((line, i) => {
      const span = element('tspan', { x: cx, dy: i === 0 ? '0.35em' : '13' }, text);
      span.textContent = line;
    });
    return group;
  }

  // What is drawn now: the picture, each room's box as drawn (lit or dark), the box marked as
  // the current room, and how many rooms the ways were drawn for. A move then changes only
  // what it must: mostly the mark, now and then a new room and the ways round it.
  let drawing = null;

  function newDrawing() {
    const svg = element('svg', { role: 'img', 'aria-label': 'The rooms seen so far' });
    const arrow = element(
      'marker',
      {
        id: 'map-arrow',
        viewBox: '0 0 10 10',
        refX: 10,
        refY: 5,
        markerWidth: 9,
        markerHeight: 9,
        markerUnits: 'userSpaceOnUse',
        orient: 'auto',
      },
      element('defs', {}, svg),
    );
    element('path', { d: 'M0 0L10 5L0 10z' }, arrow);
    const ways = element('g', { class: 'ways' }, svg);
    const rooms = element('g', { class: 'rooms' }, svg);
    view.replaceChildren(svg);
    return { svg, ways, rooms, boxes: new Map(), marked: null, waysFor: 0, frame: '' };
  }

  // The map brought up to what has been seen: the rooms' box on the grid, the rooms, the
  // ways, the mark, and the current room scrolled into view when the map is larger than its
  // panel.
  map.draw = function () {
    if (!map.plan) return;
    // Read before anything changes, so that the page lays out once, after the draw.
    const panelWidth = view.clientWidth,
      panelHeight = view.clientHeight;
    const scrolledLeft = view.scrollLeft,
      scrolledTop = view.scrollTop;
    if (!drawing || [...drawing.boxes.keys()].some((room) => !map.seen.has(room))) {
      drawing = newDrawing();
    }
    let minColumn = Infinity,
      minRow = Infinity,
      maxColumn = -Infinity,
      maxRow = -Infinity;
    for (const [room, lit] of map.seen) {
      const { column, row } = map.plan.rooms[room];
      minColumn = Math.min(minColumn, column);
      maxColumn = Math.max(maxColumn, column);
      minRow = Math.min(minRow, row);
      maxRow = Math.max(maxRow, row);
      const drawn = drawing.boxes.get(room);
      if (drawn && drawn.lit === lit) continue;
      const group = drawRoom(room, lit);
      if (drawn) drawn.group.replaceWith(group);
      else drawing.rooms.appendChild(group);
      drawing.boxes.set(room, { group, lit });
    }
    if (drawing.waysFor !== map.seen.size) {
      const ways = document.createDocumentFragment();
      for (const room of map.seen.keys()) drawWays(room, ways);
      drawing.ways.replaceChildren(ways);
      drawing.waysFor = map.seen.size;
    }
    const current = drawing.boxes.get(map.current);
    const marked = current ? current.group : null;
    if (drawing.marked !== marked) {
      if (drawing.marked) drawing.marked.classList.remove('current');
      if (marked) marked.classList.add('current');
      drawing.marked = marked;
    }
    writeMapInWords(words, map.plan, map.seen, map.current);
    if (map.seen.size === 0) return;

    // A margin of half a gutter round the boxes, so that the stubs show.
    const margin = (CELL_HEIGHT - BOX_HEIGHT) / 2 + STUB;
    const x = minColumn * CELL_WIDTH - margin,
      y = minRow * CELL_HEIGHT - margin;
    const width = (maxColumn - minColumn + 1) * CELL_WIDTH + 2 * margin;
    const height = (maxRow - minRow + 1) * CELL_HEIGHT + 2 * margin;
    // As large as the panel allows, within bounds: a few rooms are not drawn huge, and many
    // stay readable, scrolled in the panel when it cannot hold them all.
    const scale = Math.min(
      LARGEST_SCALE,
      Math.max(SMALLEST_SCALE, Math.min(panelWidth / width, panelHeight / height)),
    );
    const frame = `${x} ${y} ${width} ${height} ${scale}`;
    if (drawing.frame !== frame) {
      drawing.svg.setAttribute('viewBox', `${x} ${y} ${width} ${height}`);
      drawing.svg.setAttribute('width', Math.floor(width * scale));
      drawing.svg.setAttribute('height', Math.floor(height * scale));
      drawing.frame = frame;
    }
    if (!current || panel.hidden) return;
    // The current room's box in the panel's scrolled area; scrolled to the middle when not
    // all of it shows.
    const [cx, cy] = centreOf(map.current);
    const boxLeft = (cx - BOX_WIDTH / 2 - x) * scale,
      boxTop = (cy - BOX_HEIGHT / 2 - y) * scale;
    const boxRight = boxLeft + BOX_WIDTH * scale,
      boxBottom = boxTop + BOX_HEIGHT * scale;
    if (
      width * scale > panelWidth &&
      (boxLeft < scrolledLeft || boxRight > scrolledLeft + panelWidth)
    )
      view.scrollLeft = (cx - x) * scale - panelWidth / 2;
    if (
      height * scale > panelHeight &&
      (boxTop < scrolledTop || boxBottom > scrolledTop + panelHeight)
    )
      view.scrollTop = (cy - y) * scale - panelHeight / 2;
  };

  // The switch: the panel shown or hidden, as the player left it last time.
  function showPanel(shown) {
    panel.hidden = !shown;
    mapSwitch.checked = shown;
    if (shown) map.draw();
    switched();
  }
  // A panel that changes its size (a resized window, the screen's text size) is drawn anew.
  new ResizeObserver(() => {
    if (!panel.hidden) map.draw();
  }).observe(view);
  showPanel(read(MAP_SHOWN) !== 'hidden');
  mapSwitch.addEventListener('change', () => {
    write(MAP_SHOWN, mapSwitch.checked ? 'shown' : 'hidden');
    showPanel(mapSwitch.checked);
    giveBackKeys();
  });

  // Told before the page starts the first run, so that the map hears its first new game.
  map.attach = function (game) {
    map.plan = JSON.parse(game.ccall('vellumore_map_plan', 'string', [], []));
    game.vellumoreMap = map;
    game.onGameSaved = map.gameSaved;
  };
  return map;
}
