// The map's picture: the rooms seen, drawn as SVG on the grid of the plan the game gives
// (src/web/map_plan.cpp), each room's box with its name when it was seen lit, the ways
// between the rooms seen, stubs of the ways to rooms not yet seen, and the current room marked.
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
const STEPS = [
  [0, -1],
  [0, 1],
  [1, 0],
  [-1, 0],
]; // north, south, east, west; north is up
const OPPOSITE = [1, 0, 3, 2];

function element(name, attributes, parent) {
  const made = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
  if (parent) parent.appendChild(made);
  return made;
}

// A point of the plan in half cells (the centre of cell c is at 2c + 1) in pixels.
const pixelX = (x) => (x * CELL_WIDTH) / 2;
const pixelY = (y) => (y * CELL_HEIGHT) / 2;
const centreOf = (plan, room) => {
  const { column, row } = plan.rooms[room];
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
function wayCorners(plan, from, direction, to) {
  // A bend of a two-way passage may be listed from either end: from the other one, its
  // route is walked backwards.
  const bend = plan.bends.find(
    (b) => b.from === from && b.direction === plan.directions[direction],
  );
  const back = bend
    ? null
    : plan.bends.find(
        (b) =>
          b.from === to &&
          b.direction === plan.directions[OPPOSITE[direction]] &&
          plan.rooms[from].exits[direction] === to,
      );
  const route = bend ? bend.route : back ? [...back.route].reverse() : null;
  const corners = route
    ? route.map(([x, y]) => [pixelX(x), pixelY(y)])
    : [centreOf(plan, from), centreOf(plan, to)];
  const [x, y] = corners[corners.length - 1];
  const [px, py] = corners[corners.length - 2];
  if (px === x) corners[corners.length - 1] = [x, y - Math.sign(y - py) * (BOX_HEIGHT / 2)];
  else corners[corners.length - 1] = [x - Math.sign(x - px) * (BOX_WIDTH / 2), y];
  return corners;
}

function drawWays(plan, seen, room, lines) {
  const exits = plan.rooms[room].exits;
  const [cx, cy] = centreOf(plan, room);
  for (let direction = 0; direction < 4; ++direction) {
    const to = exits[direction];
    if (!to) continue;
    if (!seen.has(to)) {
      const [dx, dy] = STEPS[direction];
      const x = cx + dx * (BOX_WIDTH / 2),
        y = cy + dy * (BOX_HEIGHT / 2);
      element('line', { class: 'stub', x1: x, y1: y, x2: x + dx * STUB, y2: y + dy * STUB }, lines);
      continue;
    }
    const oneWay = plan.rooms[to].exits[OPPOSITE[direction]] !== room;
    if (!oneWay && to < room) continue; // drawn once, from the lower room
    const points = wayCorners(plan, room, direction, to)
      .map((p) => p.join(','))
      .join(' ');
    element('polyline', { class: oneWay ? 'way one-way' : 'way', points }, lines);
  }
}

// The mark of a way up or down, a corner of the box with its name for a pointer.
function wayMark(group, d, title) {
  const mark = element('path', { class: 'mark', d }, group);
  mark.appendChild(document.createElementNS(SVG, 'title')).textContent = title;
}

// A room's box, its marks of the ways up and down, and its name when it was seen lit.
function drawRoom(plan, room, lit) {
  const { name, exits } = plan.rooms[room];
  const [cx, cy] = centreOf(plan, room);
  const group = element('g', { class: lit ? 'room' : 'room dark', 'data-room': room });
  const left = cx - BOX_WIDTH / 2,
    top = cy - BOX_HEIGHT / 2;
  const right = left + BOX_WIDTH,
    bottom = top + BOX_HEIGHT;
  element('rect', { x: left, y: top, width: BOX_WIDTH, height: BOX_HEIGHT, rx: 4 }, group);
  // Up toward the room above, north-east of this one; down toward the south-west.
  if (exits[4]) wayMark(group, `M${right - 3} ${top + 3}h${-MARK}l${MARK} ${MARK}z`, 'up');
  if (exits[5]) wayMark(group, `M${left + 3} ${bottom - 3}h${MARK}l${-MARK} ${-MARK}z`, 'down');
  if (!lit) return group;
  const lines = nameLines(name);
  const text = element('text', { x: cx, y: cy - (lines.length - 1) * 6.5 }, group);
  lines.forEach((line, i) => {
    const span = element('tspan', { x: cx, dy: i === 0 ? '0.35em' : '13' }, text);
    span.textContent = line;
  });
  return group;
}

// An empty picture in `view`: the arrow's marker, the layer of ways below that of rooms.
function newDrawing(view) {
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

// The grid's cells the rooms seen stand on, from the first column and row to the last.
function extent(plan, seen) {
  const box = { minColumn: Infinity, minRow: Infinity, maxColumn: -Infinity, maxRow: -Infinity };
  for (const room of seen.keys()) {
    const { column, row } = plan.rooms[room];
    box.minColumn = Math.min(box.minColumn, column);
    box.maxColumn = Math.max(box.maxColumn, column);
    box.minRow = Math.min(box.minRow, row);
    box.maxRow = Math.max(box.maxRow, row);
  }
  return box;
}

// The picture kept in `view` (the map's scrolled panel), drawn anew only where it must be.
export function createMapDrawing(view) {
  // What is drawn now: the picture, each room's box as drawn (lit or dark), the box marked as
  // the current room, and how many rooms the ways were drawn for. A move then changes only
  // what it must: mostly the mark, now and then a new room and the ways round it.
  let drawing = null;

  // The rooms, the ways and the mark brought up to what was seen (room → lit).
  function drawSeen(plan, seen, current) {
    if (!drawing || [...drawing.boxes.keys()].some((room) => !seen.has(room))) {
      drawing = newDrawing(view);
    }
    for (const [room, lit] of seen) {
      const drawn = drawing.boxes.get(room);
      if (drawn && drawn.lit === lit) continue;
      const group = drawRoom(plan, room, lit);
      if (drawn) drawn.group.replaceWith(group);
      else drawing.rooms.appendChild(group);
      drawing.boxes.set(room, { group, lit });
    }
    if (drawing.waysFor !== seen.size) {
      const ways = document.createDocumentFragment();
      for (const room of seen.keys()) drawWays(plan, seen, room, ways);
      drawing.ways.replaceChildren(ways);
      drawing.waysFor = seen.size;
    }
    const box = drawing.boxes.get(current);
    const marked = box ? box.group : null;
    if (drawing.marked !== marked) {
      if (drawing.marked) drawing.marked.classList.remove('current');
      if (marked) marked.classList.add('current');
      drawing.marked = marked;
    }
    return marked !== null;
  }

  // The map brought up to what has been seen, as large as the panel allows, and the current
  // room scrolled into view when the map is larger than its panel (unless `hidden`).
  return function draw(plan, seen, current, hidden) {
    // Read before anything changes, so that the page lays out once, after the draw.
    const panelWidth = view.clientWidth,
      panelHeight = view.clientHeight;
    const scrolledLeft = view.scrollLeft,
      scrolledTop = view.scrollTop;
    const marked = drawSeen(plan, seen, current);
    if (seen.size === 0) return;

    // A margin of half a gutter round the boxes, so that the stubs show.
    const { minColumn, minRow, maxColumn, maxRow } = extent(plan, seen);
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
    if (!marked || hidden) return;
    // The current room's box in the panel's scrolled area; scrolled to the middle when not
    // all of it shows.
    const [cx, cy] = centreOf(plan, current);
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
}
