// The core's unit tests, built for WebAssembly by the same compiler and standard library as
// the page, run under Node on the runtime's file system in memory: where that library's
// number text or file calls differ from the native ones, they fail here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { ROOT } from './harness.mjs';

const TESTS = join(ROOT, 'build', 'web-cmake', 'tests', 'vellumore_tests.js');

test("the core's unit tests pass in the web build", () => {
  assert.ok(existsSync(TESTS), `${TESTS} is built by make web-test`);
  const run = spawnSync(process.execPath, [TESTS, '--gtest_brief=1'], {
    encoding: 'utf8',
    timeout: 240000,
  });
  const report = `${run.stdout}`
    .split('\n')
    .filter((line) => !line.startsWith('var '))
    .join('\n');
  assert.equal(run.status, 0, report.slice(-4000));
  assert.match(run.stdout, /\[ {2}PASSED {2}\]/);
});
