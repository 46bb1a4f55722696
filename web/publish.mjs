// Puts the built page together for a host that may cache its files for good: the scripts
// minified, each file under a name with a hash of its content (vellumore.3f9c2a1b.wasm), the page's modules found through
// an import map, the game's files preloaded from the start, the manifest and its icons, and
// the service worker with this version's files. index.html and sw.js keep their names; they
// are the only files a visit asks for afresh.
// node web/publish.mjs STAGED_FOLDER PAGE_FOLDER FILE...: only the files named are published, so
// that a file an earlier build left in the staging folder never reaches the page.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { minify } from 'terser';
import { iconPng, iconSvg, GREEN } from './icon.mjs';

const [staged, out, ...names] = process.argv.slice(2);
const files = new Map(names.map((name) => [name, readFileSync(join(staged, name))]));
const take = (name) => {
  const bytes = files.get(name);
  if (!bytes) throw new Error(`${name} is not among the built files`);
  files.delete(name);
  return bytes;
};
const page = take('index.html').toString('utf8');
const worker = take('sw.js').toString('utf8');

// The page's scripts and the game's, smaller: their comments and long names are for reading
// them in web/ and src/web/. The widget's module comes minified already.
for (const [name, bytes] of files) {
  if (!/\.m?js$/.test(name) || name.startsWith('xterm.')) continue;
  const { code } = await minify(bytes.toString('utf8'), {
    module: true,
    compress: true,
    mangle: true,
  });
  files.set(name, Buffer.from(code));
}

const published = new Map(); // hashed name -> bytes
const nameOf = new Map(); // plain name -> hashed name
function publish(name, bytes) {
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 8);
  const dot = name.indexOf('.');
  const hashed = `${name.slice(0, dot)}.${hash}${name.slice(dot)}`;
  published.set(hashed, bytes);
  nameOf.set(name, hashed);
  return hashed;
}

// The game's script names its WebAssembly, so that goes first.
const wasm = publish('vellumore.wasm', take('vellumore.wasm'));
const game = take('vellumore.js').toString('utf8');
if (!game.includes('"vellumore.wasm"'))
  throw new Error('vellumore.js no longer names vellumore.wasm');
publish('vellumore.js', Buffer.from(game.replaceAll('"vellumore.wasm"', `"${wasm}"`)));
for (const [name, bytes] of [...files].sort()) publish(name, bytes);

const icons = [
  { name: 'icon.svg', bytes: Buffer.from(iconSvg()), sizes: 'any', type: 'image/svg+xml' },
  { name: 'icon-192.png', bytes: iconPng(192), sizes: '192x192', type: 'image/png' },
  { name: 'icon-512.png', bytes: iconPng(512), sizes: '512x512', type: 'image/png' },
];
for (const icon of icons) icon.src = publish(icon.name, icon.bytes);
const manifest = publish(
  'vellumore.webmanifest',
  Buffer.from(
    `${JSON.stringify(
      {
        name: 'Vellumore',
        short_name: 'Vellumore',
        description: 'A text adventure of the old school, in an 80x25 PC screen.',
        start_url: './',
        scope: './',
        display: 'standalone',
        background_color: '#000000',
        theme_color: GREEN,
        icons: icons.map(({ src, sizes, type }) => ({ src, sizes, type })),
      },
      null,
      2,
    )}\n`,
  ),
);

// The modules by their plain names, as they import one another.
const modules = [...nameOf].filter(([name]) => /\.m?js$/.test(name));
const importMap = JSON.stringify({
  imports: Object.fromEntries(modules.map(([name, hashed]) => [`./${name}`, `./${hashed}`])),
});
const head = [
  `<link rel="manifest" href="${manifest}">`,
  `<link rel="icon" href="${nameOf.get('icon.svg')}" type="image/svg+xml">`,
  `<link rel="apple-touch-icon" href="${nameOf.get('icon-192.png')}">`,
  `<script type="importmap">${importMap}</script>`,
  `<link rel="preload" href="${wasm}" as="fetch" type="application/wasm" crossorigin>`,
  ...modules.map(([, hashed]) => `<link rel="modulepreload" href="${hashed}">`),
].join('\n');
const html = page
  .replace(/(href|src)="([^"/:]+\.(?:css|m?js))"/g, (whole, attribute, name) => {
    if (!nameOf.has(name)) throw new Error(`index.html names ${name}, which was not built`);
    return `${attribute}="${nameOf.get(name)}"`;
  })
  .replace('<link rel="icon" href="data:,">\n', '')
  .replace('</head>', `${head}\n</head>`);

// The version is the content of every file the page uses, index.html's among them.
const version = createHash('sha256')
  .update(html)
  .update([...published.keys()].sort().join('\n'))
  .digest('hex')
  .slice(0, 16);
const offline = [...published.keys()].sort();
const { code: workerScript } = await minify(
  `const VERSION = '${version}';\nconst FILES = ${JSON.stringify(offline)};\n\n` + worker,
  { compress: true, mangle: true },
);

// The folder afresh: no file of an earlier build stays behind to be served or kept.
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
for (const [name, bytes] of published) writeFileSync(join(out, name), bytes);
writeFileSync(join(out, 'index.html'), html);
writeFileSync(join(out, 'sw.js'), workerScript);
