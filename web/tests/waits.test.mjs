// Every way the game waits, played under Node on the build with the runtime's assertions: the
// whole walks of tests/transcripts (keys, lines, y/n questions, pauses, a death, a save and a
// load, the victory, quit), a full type-ahead during a pause, and the break key. Asyncify
// instruments only the functions listed in src/web/asyncify_waits.txt; a wait reached through
// one missing from the list stops this build at once, so these runs fail instead of play
// going wrong in the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT } from './harness.mjs';

const CHECKED = join(ROOT, 'build', 'web-cmake', 'checked', 'vellumore.js');
const TRANSCRIPTS = join(ROOT, 'tests', 'transcripts');
const TICKS_PER_SECOND = 18.20648193359375;
const KEYS = {
  Enter: '\r',
  Esc: '\x1b',
  Backspace: '\x7f',
  Space: ' ',
  Up: '\x1b[A',
  Down: '\x1b[B',
  Left: '\x1b[D',
  Right: '\x1b[C',
};

// A script of tests/transcripts as steps: the keys of one line of it, and the ticks to let
// pass before they come.
function stepsOf(script) {
  const steps = [];
  let start = 0;
  let delay = 0;
  const send = (keys) => {
    steps.push({ keys, delay });
    delay = 0;
  };
  for (const line of script.split('\n')) {
    if (line === '' || line.startsWith('#')) continue;
    if (line.startsWith('> ') || line === '>') send(`${line.slice(2)}\r`);
    else if (line === 'any') send(' ');
    else if (line.startsWith('key ')) send(KEYS[line.slice(4)] ?? line.slice(4));
    else if (line.startsWith('wait ')) delay = Number(line.slice(5));
    else if (line.startsWith('start ')) start = Number(line.slice(6));
    else throw new Error(`cannot read ${line}`);
  }
  return { start, steps };
}

// One run of the program with the keys arriving as on the test host of the native tests:
// each step's keys come `delay` ticks after the previous key was taken, one key at each take,
// and the clock moves only while the game waits. When the steps are used up, the next wait
// without an end gets the break key.
// With `held`, keys come only while the game waits: `held(milliseconds, taken)` says how many
// the wait lets through (keys typed ahead spare the game its waits, and so do not test them).
async function play({ start, steps }, { held = null } = {}) {
  assert.ok(existsSync(CHECKED), `${CHECKED} is built by make web-test`);
  const createVellumore = createRequire(import.meta.url)(CHECKED);
  const keys = steps.flatMap(({ keys, delay }) =>
    [...keys.matchAll(/\x1b\[[A-D]|[^]/g)].map(([key], i) => ({ key, delay: i === 0 ? delay : 0 })),
  );
  let now = start; // in ticks since midnight
  let lastTaken = null;
  let broken = false;
  let letThrough = held ? 0 : Infinity;
  let taken = 0;
  let waits = 0;
  const due = () =>
    keys.length > 0 && letThrough > 0 && keys[0].delay + (lastTaken ?? start) <= now;
  const midnight = Date.UTC(2024, 0, 1);
  const realNow = Date.now;
  Date.now = () => midnight + (now / TICKS_PER_SECOND) * 1000;
  let written = '';
  let saved = null; // the saved game's text, as the page's store keeps it
  const errors = [];
  try {
    const game = await createVellumore({
      wasmBinary: readFileSync(CHECKED.replace(/\.js$/, '.wasm')),
      printErr: (text) => errors.push(text),
      savedGameStore: {
        read: () => saved,
        write: (text) => {
          saved = text;
          return true;
        },
      },
    });
    game.vellumoreTerminal = {
      write(text) {
        written += text;
      },
      takeInput() {
        if (broken) return '';
        if (keys.length === 0 && lastTaken === -1) {
          broken = true;
          return '\x03';
        }
        if (!due()) return '';
        lastTaken = now;
        letThrough -= 1;
        taken += 1;
        return keys.shift().key;
      },
      async waitForInput(milliseconds) {
        await new Promise((resolve) => setImmediate(resolve));
        if (held) letThrough = held(milliseconds, taken);
        if (++waits > 100000) throw new Error('the game waits on and on');
        if (due() || broken) return;
        if (keys.length === 0 && milliseconds < 0) {
          lastTaken = -1; // the walk is over: the break key comes next
          return;
        }
        let target = keys.length > 0 ? keys[0].delay + (lastTaken ?? start) : Infinity;
        if (milliseconds >= 0)
          target = Math.min(target, now + (milliseconds / 1000) * TICKS_PER_SECOND);
        now = Math.max(now, target);
      },
    };
    const status = await game.ccall('vellumore_play', 'number', [], [], { async: true });
    // The words drawn, without the escape sequences that place and colour them, nor blanks.
    const text = written.replace(/\x1b\[[0-9;?]*[A-Za-z]|\s/g, '');
    return { status, text, errors, left: keys.length, broken };
  } finally {
    Date.now = realNow;
  }
}

const TZ = process.env.TZ;
process.env.TZ = 'UTC'; // the game reads local time: midnight is where the walks put it

const STATUS_FATAL_ERROR = 1; // as src/flow/program_end.hpp gives it

for (const name of readdirSync(TRANSCRIPTS)
  .filter((file) => file.endsWith('.keys'))
  .sort()) {
  test(`the walk ${name} plays to its own end through every wait it meets`, async () => {
    const base = join(TRANSCRIPTS, name.replace(/\.keys$/, ''));
    const expected = readFileSync(`${base}.out`, 'utf8').trimEnd().split('\n');
    const run = await play(stepsOf(readFileSync(`${base}.keys`, 'utf8')));
    assert.deepEqual(run.errors, []);
    assert.equal(run.left, 0, 'every key of the walk was taken');
    assert.equal(run.broken, false, 'the program ended by itself, as in the terminal');
    const fatal = expected[expected.length - 1].startsWith('[fatal error');
    assert.equal(run.status, fatal ? STATUS_FATAL_ERROR : 0);
  });
}

for (const name of readdirSync(TRANSCRIPTS)
  .filter((file) => file.endsWith('.keys'))
  .sort()) {
  test(`the walk ${name} with each key held back until the game waits for it`, async () => {
    // Each key now ends a wait; the pauses it cuts short change the rolls, so the walk goes
    // its own way, and the break key ends it where the keys run out.
    const run = await play(stepsOf(readFileSync(join(TRANSCRIPTS, name), 'utf8')), {
      held: () => 1,
    });
    assert.deepEqual(run.errors, []);
    assert.equal(run.left, 0, 'every key of the walk was taken');
  });
}

test('a death by the verb "go", its keys held back until the game waits', async () => {
  const walk = stepsOf(
    'start 1000.25\nany\nkey n\n> s\n> s\n> s\n> go south\n> go south\nany\nany\nkey n\n',
  );
  const run = await play(walk, { held: () => 1 });
  assert.deepEqual(run.errors, []);
  assert.equal(run.left, 0);
  assert.ok(run.text.includes('Youdied.'), 'the hellhound won');
});

test('keys typed during a pause fill the type-ahead, and the pause then waits on the clock alone', async () => {
  // The title, a new game, then "save": more keys at once during its pause than the
  // type-ahead holds (4096).
  const steps = [
    { keys: ' ', delay: 0 },
    { keys: 'n', delay: 0 },
    { keys: 'save\r', delay: 0 },
    { keys: 'x'.repeat(4100), delay: 0 },
  ];
  const run = await play(
    { start: 0, steps },
    {
      held: (milliseconds, taken) => {
        if (taken < 7) return 1;
        return milliseconds >= 0 ? 4100 : 0;
      },
    },
  );
  assert.deepEqual(run.errors, []);
  assert.equal(run.left, 0);
});

test('the break key ends the run from the line editor and from a question', async () => {
  const atPrompt = await play({
    start: 0,
    steps: [
      { keys: ' ', delay: 0 },
      { keys: 'n', delay: 0 },
    ],
  });
  const atQuestion = await play({ start: 0, steps: [{ keys: ' ', delay: 0 }] });
  for (const run of [atPrompt, atQuestion]) {
    assert.equal(run.left, 0);
    assert.deepEqual(run.errors, []);
    assert.equal(run.status, 0, 'the break ends the program as it does in the terminal');
  }
});

process.on('exit', () => {
  process.env.TZ = TZ;
});
