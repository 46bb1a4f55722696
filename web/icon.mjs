// The game's icon, drawn as the PC would: a V in the screen's light green on its green, framed,
// on a grid of 16 by 16 cells, in the colours the game hands over (`colours`: its foreground
// and background as #rrggbb, web/page_facts.mjs). As SVG for any size, and as PNG at the sizes
// a phone asks for.
import { deflateSync } from 'node:zlib';

const CELLS = [
  '################',
  '#..............#',
  '#.##........##.#',
  '#.##........##.#',
  '#..##......##..#',
  '#..##......##..#',
  '#...##....##...#',
  '#...##....##...#',
  '#....##..##....#',
  '#....##..##....#',
  '#.....####.....#',
  '#.....####.....#',
  '#......##......#',
  '#......##......#',
  '#..............#',
  '################',
];
export function iconSvg({ foreground, background }) {
  const cells = [];
  CELLS.forEach((row, y) => {
    [...row].forEach((cell, x) => {
      if (cell === '#') cells.push(`M${x} ${y}h1v1h-1z`);
    });
  });
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" shape-rendering="crispEdges">' +
    `<rect width="16" height="16" fill="${background}"/><path fill="${foreground}" d="${cells.join('')}"/>` +
    '</svg>\n'
  );
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

// The icon as an RGB PNG of `size` pixels square (a multiple of 16, so each cell is whole).
export function iconPng(size, { foreground, background }) {
  const scale = size / 16;
  const [ground, figure] = [rgb(background), rgb(foreground)];
  const rows = Buffer.alloc(size * (1 + size * 3));
  for (let y = 0; y < size; ++y) {
    const row = CELLS[Math.floor(y / scale)];
    const start = y * (1 + size * 3); // each row begins with its filter byte, 0
    for (let x = 0; x < size; ++x) {
      const colour = row[Math.floor(x / scale)] === '#' ? figure : ground;
      rows.set(colour, start + 1 + x * 3);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8); // 8 bits a channel, RGB, no interlace
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}
