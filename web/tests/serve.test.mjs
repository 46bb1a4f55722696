// The page's server as an attacker meets it: only plain files inside its folder once every
// link is resolved, nothing that blocks or never ends, and methods it does not serve refused.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servePage } from '../serve.mjs';

let top;
let server;
before(async () => {
  top = mkdtempSync(join(tmpdir(), 'vellumore-serve-'));
  const dir = join(top, 'page');
  mkdirSync(join(dir, 'inner'), { recursive: true });
  mkdirSync(join(top, 'outside'));
  writeFileSync(join(dir, 'index.html'), '<p>the page</p>');
  writeFileSync(join(dir, 'inner', 'a.txt'), 'inside');
  writeFileSync(join(top, 'outside', 'secret.txt'), 'not to be served');
  symlinkSync('inner/a.txt', join(dir, 'linked.txt'));
  symlinkSync('/etc/passwd', join(dir, 'passwd.txt'));
  symlinkSync(join(top, 'outside'), join(dir, 'elsewhere'));
  symlinkSync('../outside/secret.txt', join(dir, 'inner', 'up.txt'));
  symlinkSync('/dev/zero', join(dir, 'zero.txt'));
  // The compressed forms beside a file are read as the file is.
  writeFileSync(join(dir, 'inner', 'b.txt'), 'inside too');
  symlinkSync(join(top, 'outside', 'secret.txt'), join(dir, 'inner', 'b.txt.br'));
  symlinkSync('/dev/zero', join(dir, 'inner', 'b.txt.gz'));
  execFileSync('mkfifo', [join(dir, 'fifo.txt')]);
  server = await servePage(dir);
});
after(async () => {
  await server.close();
  rmSync(top, { recursive: true, force: true });
});

test('a link is served only where it leads inside the folder', async () => {
  const answer = async (path) => {
    const response = await fetch(server.url + path);
    return [response.status, await response.text()];
  };
  assert.deepEqual(await answer(''), [200, '<p>the page</p>']);
  assert.deepEqual(await answer('linked.txt'), [200, 'inside']);
  assert.deepEqual(await answer('passwd.txt'), [404, '']);
  assert.deepEqual(await answer('elsewhere/secret.txt'), [404, '']);
  assert.deepEqual(await answer('inner/up.txt'), [404, '']);
  assert.deepEqual(await answer('inner'), [404, ''], 'a folder is no file');
  for (const encoding of ['br', 'gzip']) {
    const response = await fetch(server.url + 'inner/b.txt', {
      headers: { 'Accept-Encoding': encoding },
    });
    assert.equal(response.headers.get('content-encoding'), encoding);
    assert.equal(await response.text(), 'inside too', encoding);
  }
});

test('a FIFO and a link to an endless device are refused, and the server goes on', async () => {
  // Each many times over: one that blocked would take a worker thread of the server's for good.
  const statuses = await Promise.all(
    Array.from({ length: 12 }, (_, i) => fetch(server.url + (i % 2 ? 'fifo.txt' : 'zero.txt'))),
  );
  assert.deepEqual(
    statuses.map((response) => response.status),
    Array(12).fill(404),
  );
  assert.equal((await fetch(server.url + 'inner/a.txt')).status, 200);
});

test('methods other than GET and HEAD get 405 and what is allowed', async () => {
  for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS']) {
    const response = await fetch(server.url + 'index.html', { method });
    assert.equal(response.status, 405, method);
    assert.equal(response.headers.get('allow'), 'GET, HEAD', method);
  }
  const head = await fetch(server.url + 'index.html', { method: 'HEAD' });
  assert.equal(head.status, 200);
  // A Range request gets the whole file, as the README says.
  const ranged = await fetch(server.url + 'index.html', { headers: { Range: 'bytes=0-2' } });
  assert.equal(ranged.status, 200);
  assert.equal(await ranged.text(), '<p>the page</p>');
});
