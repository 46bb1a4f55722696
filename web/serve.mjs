// A static server of the built page with the headers a host should send (doc/WEB.md): files
// named by their content's hash are cached for good, index.html and the
// service worker are asked for afresh at every visit, .wasm is application/wasm, text and
// WebAssembly go compressed, brotli where the browser takes it (the build's name.br and name.gz
// beside each file; made here for a file without them). `make web-serve` runs it; the browser
// tests serve the page through it too. Only plain files inside the folder, links resolved; GET
// and HEAD; a Range request gets the whole file (200).
// node web/serve.mjs [FOLDER] [PORT]
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { constants } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { COMPRESSIBLE, bestEncoding } from './encodings.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// A name such as vellumore.3f9c2a1b.wasm: its content never changes under it.
const HASHED = /\.[0-9a-f]{8}\.[a-z]+$/;

// The bytes of a plain file that lies inside `root` (a real path) once every link is resolved,
// or null: nothing outside the folder through a link, no folder, no device (a link to
// /dev/zero would never end), no FIFO (opened without a wait, so that one nobody writes
// freezes nothing). The file is read to the size it had when it was opened, and no further.
async function readInside(root, file) {
  let real;
  try {
    real = await realpath(file);
  } catch {
    return null;
  }
  if (!real.startsWith(root + sep)) return null;
  let handle;
  try {
    handle = await open(real, constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOFOLLOW);
  } catch {
    return null;
  }
  try {
    const info = await handle.stat();
    if (!info.isFile()) return null;
    const bytes = Buffer.alloc(info.size);
    let filled = 0;
    while (filled < bytes.length) {
      const { bytesRead } = await handle.read(bytes, filled, bytes.length - filled, filled);
      if (bytesRead === 0) break;
      filled += bytesRead;
    }
    return bytes.subarray(0, filled);
  } catch {
    return null;
  } finally {
    await handle.close();
  }
}

// The file's bytes in the encoding: the build's copy beside it when the bytes are the file's
// own, else compressed here, once for each content, as a host would keep them.
const compressed = new Map();
async function encoded(root, file, bytes, own, encoding) {
  if (own) {
    const built = await readInside(root, file + encoding.suffix);
    if (built !== null) return built;
    // a folder built without them: made here
  }
  const key = `${encoding.name} ${createHash('sha1').update(bytes).digest('hex')}`;
  if (!compressed.has(key)) compressed.set(key, encoding.compress(bytes));
  return compressed.get(key);
}

export function headersFor(path) {
  return {
    'Content-Type': TYPES[extname(path)] || 'application/octet-stream',
    'Cache-Control': HASHED.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
}

// The methods a static page answers; any other gets 405 and these in Allow.
const METHODS = ['GET', 'HEAD'];

// Serves the folder on 127.0.0.1; only files inside it. `change(path, bytes)`, if given, may
// hand out other bytes for a file (the tests' new version of the page).
export async function servePage(dir, { port = 0, change = null } = {}) {
  const root = await realpath(resolve(dir));
  const server = createServer(async (request, response) => {
    if (!METHODS.includes(request.method)) {
      response.writeHead(405, { Allow: METHODS.join(', ') }).end();
      return;
    }
    // A malformed escape (%E0%A4%A) names no file: it is refused, and the server goes on.
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    let bytes = file.startsWith(root + sep) ? await readInside(root, file) : null;
    if (bytes === null) {
      response.writeHead(404).end();
      return;
    }
    const own = bytes;
    if (change) bytes = change(file.slice(root.length + 1), bytes);
    const headers = headersFor(file);
    const encoding = COMPRESSIBLE.test(file) && bestEncoding(request.headers['accept-encoding']);
    if (encoding) {
      bytes = await encoded(root, file, bytes, bytes === own, encoding);
      headers['Content-Encoding'] = encoding.name;
    }
    headers.Vary = 'Accept-Encoding';
    response.writeHead(200, { ...headers, 'Content-Length': bytes.length });
    response.end(request.method === 'HEAD' ? undefined : bytes);
  });
  await new Promise((ready) => server.listen(port, '127.0.0.1', ready));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () =>
      new Promise((closed) => {
        server.close(closed);
        server.closeAllConnections();
      }),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build/web', port = '8080'] = process.argv.slice(2);
  const { url } = await servePage(dir, { port: Number(port) });
  console.log(`Serving ${dir} on ${url}`);
}
