// A long game kept by the page, for `make web-bench`: a recording of 5,000 commands made by
// the terminal game itself (a walk round the village that keeps the player fed and watered,
// so that it never dies), planted in a fresh browser context's site storage by the page's own
// store (web/running_store.js, bundled as the page bundles it) prompt by prompt, as the page
// writes it while the game is played; then the page is opened and brings it back.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { NATIVE_BINARY, ROOT } from '../web/tests/harness.mjs';

export const COMMANDS = 5000;
// The village's middle, where nothing attacks: each room's ways, and the things to take.
const ROOMS = {
  tavern: { ways: { s: 'fountain' }, things: ['food', 'wine'] },
  fountain: { ways: { n: 'tavern', s: 'entrance', e: 'shop', w: 'church' }, things: [] },
  shop: { ways: { w: 'fountain' }, things: [] },
  church: { ways: { e: 'fountain' }, things: [] },
  entrance: { ways: { n: 'fountain' }, things: [] },
};
const LOOKS = ['look', 'i', 'inventory', 'look', 'examine bottle'];
// Lines since the last drink: the game warns at 50 and 100 and kills at 150.
const DRINK_AFTER = 30;
const FOUNTAIN_BY = 120;

// The commands of a walk round the village, COMMANDS of them, chosen by a fixed seed: moves,
// looks, the inventory, the food and the wine taken and dropped where they lie, the water drunk
// at the fountain (with the bottle the wine drunk first hands over) long before the thirst
// kills. Not one round over and over: the screens differ as a player's do.
function walk() {
  let seed = 27;
  const pick = (list) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return list[Math.floor((seed / 2147483648) * list.length)];
  };
  const lines = ['drink wine'];
  let room = 'tavern';
  let thirst = 1;
  const carried = new Set();
  while (lines.length < COMMANDS) {
    const { ways, things } = ROOMS[room];
    let line;
    if (room === 'fountain' && thirst >= DRINK_AFTER) line = 'drink water';
    else if (thirst >= FOUNTAIN_BY) line = room === 'tavern' ? 's' : Object.keys(ways)[0];
    else {
      const choices = [...Object.keys(ways), ...Object.keys(ways), pick(LOOKS)];
      for (const thing of things) choices.push(`${carried.has(thing) ? 'drop' : 'get'} ${thing}`);
      line = pick(choices);
    }
    lines.push(line);
    thirst = line === 'drink water' ? 0 : thirst + 1;
    if (ways[line]) room = ways[line];
    const [verb, thing] = line.split(' ');
    if (verb === 'get') carried.add(thing);
    if (verb === 'drop') carried.delete(thing);
  }
  return lines;
}

// The game's output stands at a wait for the player: the title's key, the load question, the
// prompt.
const WAITING = /(@@@\n?|\(y\/n\)\?|\n>)$/;

// The recording the terminal game makes of the walk, typed as a player types: a key at the
// title, "n" to the load question, then each command once its prompt has come, so that the
// recording holds each command's keys beside what it showed; and the last screen's room.
// Throws unless every command was played at a prompt and the player never died.
export async function nativeRecording() {
  const dir = mkdtempSync(join(tmpdir(), 'vellumore-kept-'));
  try {
    const recording = join(dir, 'walk.txt');
    const game = spawn(NATIVE_BINARY, ['--plain', '--no-keep', '--record', recording], {
      cwd: dir,
    });
    const typed = [' ', 'n', ...walk().map((line) => `${line}\n`)];
    let output = '';
    let answered = 0; // the length of the output when the last key went
    game.stdout.setEncoding('utf8');
    game.stdout.on('data', (more) => {
      output += more;
      if (output.length === answered || !WAITING.test(output)) return;
      answered = output.length;
      if (typed.length) game.stdin.write(typed.shift());
      else game.stdin.end();
    });
    const status = await new Promise((ended) => game.on('close', ended));
    if (status !== 0) throw new Error(`the walk's game ended with ${status}`);
    const played = output.match(/^>\S/gm) || [];
    if (played.length !== COMMANDS || /You died\./.test(output)) {
      throw new Error(`the walk played ${played.length} commands of ${COMMANDS}, or died`);
    }
    const rooms = output.match(/^Obvious exits: .*$/gm);
    return { text: readFileSync(recording, 'utf8'), lastExits: rooms.at(-1) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The page's store as a script of its own, `benchKeeping.openRunningStore` once it has run.
function storeScript() {
  const esbuild = createRequire(join(ROOT, 'web', 'package.json'))('esbuild');
  const built = esbuild.buildSync({
    entryPoints: [join(ROOT, 'web', 'running_store.js')],
    bundle: true,
    format: 'iife',
    globalName: 'benchKeeping',
    write: false,
  });
  return built.outputFiles[0].text;
}

// The recording's text as the page hands it to its store: the opening up to the first wait,
// then a piece for each line entered (the page writes at every prompt).
function piecesOf(text) {
  return text.split(/(?<=\nkey 13\n)/);
}

// In the page: the pieces written by the page's store, one write per prompt, all finished;
// then what the store holds.
async function plantInPage(pieces) {
  let refusal = null;
  const store = await window.benchKeeping.openRunningStore({
    refused: (error) => {
      refusal = refusal || error;
    },
    overtaken: () => {},
  });
  await store.replace(pieces[0]);
  for (const piece of pieces.slice(1)) store.append(piece);
  await store.settled();
  // A squeeze deflates before it writes: its write is made a moment after the append.
  await new Promise((later) => setTimeout(later, 500));
  await store.settled();
  if (refusal) throw refusal;
  return window.benchKeptForm();
}

// In the page: what the store holds, piece by piece, and what the browser says the site uses.
async function keptForm() {
  const open = indexedDB.open('vellumore', 1);
  const database = await new Promise((done, failed) => {
    open.onsuccess = () => done(open.result);
    open.onerror = () => failed(open.error);
  });
  const values = await new Promise((done) => {
    database.transaction(['pieces']).objectStore('pieces').getAll().onsuccess = (event) =>
      done(event.target.result);
  });
  database.close();
  const form = { deflated: 0, deflatedPieces: 0, text: 0, textPieces: 0 };
  for (const value of values) {
    if (value.deflated) {
      form.deflated += value.deflated.length;
      form.deflatedPieces += 1;
    } else {
      form.text += new TextEncoder().encode(value.text).length;
      form.textPieces += 1;
    }
  }
  const estimate = await navigator.storage.estimate();
  form.usage = estimate.usage;
  form.indexedDB = estimate.usageDetails && estimate.usageDetails.indexedDB;
  return form;
}

// A fresh browser context with the recording kept in its storage, as a page that played it
// would have kept it: what the store holds.
export async function plant(context, url, text) {
  const page = await context.newPage();
  try {
    // A document of the same site that is not the game (its worker's script, shown as text),
    // so that no game of its own is kept.
    await page.goto(new URL('sw.js', url).href);
    await page.addScriptTag({ content: storeScript() });
    await page.evaluate(`window.benchKeptForm = ${keptForm.toString()}`);
    return await page.evaluate(plantInPage, piecesOf(text));
  } finally {
    await page.close();
  }
}

// What the store of the page holds now.
export const keptNow = (page) => page.evaluate(keptForm);
