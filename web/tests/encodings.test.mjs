// The page's compressed forms: which one a browser's Accept-Encoding gets, that the build puts
// each beside its file, and that the server sends it with the file's own bytes inside.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { request } from 'node:http';
import { bestEncoding, COMPRESSIBLE } from '../encodings.mjs';
import { servePage, PAGE_DIR } from './harness.mjs';

test('the best encoding an Accept-Encoding header takes', () => {
  const cases = [
    ['gzip, deflate, br, zstd', 'br'], // Chromium's
    ['gzip, deflate', 'gzip'],
    ['br;q=0, gzip', 'gzip'],
    ['gzip;q=1.0, br;q=0.5', 'gzip'],
    ['BR', 'br'],
    ['*', 'br'],
    ['*;q=0', null],
    ['gzip;q=0, *', 'br'],
    ['identity', null],
    ['deflate', null],
    ['', null],
    [undefined, null],
    ['gzip;q=nonsense', null],
  ];
  for (const [header, expected] of cases) {
    assert.equal(bestEncoding(header)?.name ?? null, expected, `Accept-Encoding: ${header}`);
  }
});

test('the build puts name.br and name.gz beside every text and WebAssembly file', () => {
  const names = readdirSync(PAGE_DIR);
  const plain = names.filter((name) => COMPRESSIBLE.test(name));
  assert.ok(plain.includes('index.html') && plain.includes('sw.js'));
  for (const name of plain) {
    const bytes = readFileSync(join(PAGE_DIR, name));
    assert.deepEqual(brotliDecompressSync(readFileSync(join(PAGE_DIR, `${name}.br`))), bytes, name);
    assert.deepEqual(gunzipSync(readFileSync(join(PAGE_DIR, `${name}.gz`))), bytes, name);
  }
  for (const name of names.filter((name) => name.endsWith('.png'))) {
    assert.ok(!existsSync(join(PAGE_DIR, `${name}.br`)), `${name} is compressed already`);
  }
  // The service worker keeps the files the page asks for, never their compressed forms.
  assert.doesNotMatch(readFileSync(join(PAGE_DIR, 'sw.js'), 'utf8'), /\.(br|gz)"/);
});

function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    request(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    })
      .on('error', reject)
      .end();
  });
}

test('the server sends the best form the browser takes, and the file itself to one that takes none', async () => {
  const wasm = readdirSync(PAGE_DIR).find((name) => name.endsWith('.wasm'));
  const own = readFileSync(join(PAGE_DIR, wasm));
  const changed = Buffer.from('<!DOCTYPE html>\n<p>another version</p>\n');
  const server = await servePage(PAGE_DIR, {
    change: (name, bytes) => (name === 'index.html' ? changed : bytes),
  });
  try {
    const cases = [
      [wasm, 'gzip, deflate, br', 'br', own, readFileSync(join(PAGE_DIR, `${wasm}.br`))],
      [wasm, 'gzip', 'gzip', own, readFileSync(join(PAGE_DIR, `${wasm}.gz`))],
      [wasm, undefined, undefined, own, own],
      // Bytes other than the file's own are compressed as they are.
      ['', 'br', 'br', changed, null],
      ['', 'gzip', 'gzip', changed, null],
    ];
    for (const [name, accept, encoding, plain, sent] of cases) {
      const { headers, body } = await get(`${server.url}${name}`, accept);
      assert.equal(headers['content-encoding'], encoding, `${name} for ${accept}`);
      assert.equal(headers.vary, 'Accept-Encoding');
      assert.equal(Number(headers['content-length']), body.length);
      if (sent) assert.deepEqual(body, sent);
      const decoded =
        encoding === 'br' ? brotliDecompressSync(body) : encoding ? gunzipSync(body) : body;
      assert.deepEqual(decoded, plain, `${name} for ${accept}`);
    }
  } finally {
    await server.close();
  }
});
