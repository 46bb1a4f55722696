// The facts the page shares with the game have one source, the game: the build hands the page
// the same as the game hands over as it runs, the built page's style sets them as the CSS
// variables its sheets take, and the page's own files write none of them again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT, PAGE_DIR } from './harness.mjs';

const CHECKED = join(ROOT, 'build', 'web-cmake', 'checked', 'vellumore.js');
const TITLE_FRAME = join(ROOT, 'build', 'web-cmake', 'page', 'title_frame.txt');
const WEB = join(ROOT, 'web');

const builtFacts = () => JSON.parse(readFileSync(TITLE_FRAME, 'utf8').split('\0').at(-1));

test('the facts the build hands the page are those the game hands over as it runs', async () => {
  const createVellumore = createRequire(import.meta.url)(CHECKED);
  const game = await createVellumore({
    wasmBinary: readFileSync(CHECKED.replace(/\.js$/, '.wasm')),
    printErr: () => {},
    savedGameStore: { read: () => null, write: () => false },
  });
  const facts = builtFacts();
  assert.deepEqual(game.constants(), facts);
  assert.equal(facts.breakKey, '\x03');
  assert.equal(facts.prompt, '>');
  assert.equal(facts.palette.length, 16);
  for (const { rgb } of facts.palette) assert.match(rgb, /^#[0-9a-f]{6}$/);
  assert.deepEqual([...facts.ansiOfPc].sort(), [0, 1, 2, 3, 4, 5, 6, 7]);
});

test("the built page's style sets every PC colour and the game's own as variables", () => {
  const facts = builtFacts();
  const page = readFileSync(join(PAGE_DIR, 'index.html'), 'utf8');
  const [root] = page.match(/:root\{[^}]*\}/);
  for (const { name, rgb } of facts.palette) assert.ok(root.includes(`--pc-${name}:${rgb}`), name);
  const { name: foreground } = facts.palette[facts.gameForeground];
  assert.ok(root.includes(`--game-foreground:var(--pc-${foreground})`));
  assert.ok(root.includes(`--screen-columns:${facts.screenColumns}`));
});

test("the page's own files write none of the game's colours, nor its break key", () => {
  const colours = new Set(builtFacts().palette.map(({ rgb }) => rgb));
  const full = (hex) =>
    hex.length === 4 ? `#${[...hex.slice(1)].map((c) => c + c).join('')}` : hex;
  const files = readdirSync(WEB).filter((name) => /\.(css|html|m?js)$/.test(name));
  for (const name of files) {
    const text = readFileSync(join(WEB, name), 'utf8');
    const written = (text.match(/#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b/g) ?? []).map((hex) =>
      full(hex.toLowerCase()),
    );
    assert.deepEqual(
      written.filter((hex) => colours.has(hex)),
      [],
      `${name} writes a colour of the game`,
    );
    assert.ok(!/\\x03|\\u0003/.test(text), `${name} writes the break key`);
  }
});
