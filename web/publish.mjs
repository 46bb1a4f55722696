// Puts the built page together for a host that may cache its files for good: the page's
// modules bundled into one script, the style sheets inlined in index.html, the scripts minified, each file
// under a name with a hash of its content (vellumore.3f9c2a1b.wasm), the widget and the game
// found through an import map, what the title needs preloaded from the start, the title screen
// drawn before the game comes, the manifest and its icons, and the service worker with this
// version's files, and each text and WebAssembly file brotli and gzip compressed beside it.
// index.html and sw.js keep their names; they are the only files a visit asks for afresh.
// node web/publish.mjs SOURCE_FOLDER STAGED_FOLDER PAGE_FOLDER DEPFILE FILE...: the page's own
// files come from SOURCE_FOLDER (web/), found from what index.html names and what main.js
// imports, so that no list of them is kept anywhere; the files the build made or copied are
// named (FILE...) in STAGED_FOLDER, and only those are published, so that a file an earlier
// build left there never reaches the page. DEPFILE tells the build which files of the source
// folder the page was made from.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { build, transform } from 'esbuild';
import { minify } from 'terser';
import { iconPng, iconSvg } from './icon.mjs';
import { ascii, factsModule, factsStyle, screenColours } from './page_facts.mjs';
import { COMPRESSIBLE, ENCODINGS } from './encodings.mjs';
import { linesHtml, screenHtml, screenStyle } from './first_screen_html.mjs';

const [source, staged, out, depfile, ...names] = process.argv.slice(2);
const files = new Map(names.map((name) => [name, readFileSync(join(staged, name))]));
const take = (name) => {
  const bytes = files.get(name);
  if (!bytes) throw new Error(`${name} is not among the built files`);
  files.delete(name);
  return bytes;
};
// A file of the page's own, from its source folder.
const sourcesRead = new Set();
const own = (name) => {
  const path = resolve(source, name);
  if (!/^[\w.-]+$/.test(name) || !existsSync(path))
    throw new Error(`${name} is not a file of the page (in ${source})`);
  sourcesRead.add(path);
  return readFileSync(path);
};
// A file the build made or copied, or else one of the page's own.
const pageFile = (name) => (files.has(name) ? take(name) : own(name));
let page = own('index.html').toString('utf8');
const worker = own('sw.js').toString('utf8');

// The scripts smaller: their comments and long names are for reading them in web/ and src/web/.
// The widget's module comes minified already; terser's two passes over it still take 5 KB of
// its brotli (and the comment naming a source map the page does not ship).
const minified = async (code, passes = 1) =>
  Buffer.from((await minify(code, { module: true, compress: { passes }, mangle: true })).code);

// The title the page shows before the game has come (src/web/title_frame.cpp): the widget's
// first update and the reading view's first lines, and the same of the game's answer to its
// first key, as a module of strings in ASCII: the page is handed exactly these characters.
// With them come the facts the page shares with the game.
const [
  titleScreen,
  titleFinished,
  titleCurrent,
  answerScreen,
  answerFinished,
  answerCurrent,
  factsText,
  ...rest
] = take('title_frame.txt').toString('utf8').split('\0');
if (factsText === undefined || rest.length) throw new Error('title_frame.txt has 7 parts');
const facts = JSON.parse(factsText);
const colours = screenColours(facts);
const made = new Map([
  [
    'title.js',
    `export const TITLE_FRAME = ${ascii(titleScreen)};\n` +
      `export const TITLE_LINES = { finished: ${ascii(titleFinished)}, current: ${ascii(titleCurrent)} };\n` +
      `export const ANSWER_FRAME = ${ascii(answerScreen)};\n` +
      `export const ANSWER_LINES = { finished: ${ascii(answerFinished)}, current: ${ascii(answerCurrent)} };\n`,
  ],
  ['game_facts.js', factsModule(facts)],
]);

// The page's own modules as one script from its entry, main.js, each module found from the
// imports of those before it: one request, and one file to compress, where each module was
// one of each. The widget and the game stay files of their own.
const OWN_FILES = 'built';
const WIDGET = './xterm.mjs';
const GAME = './vellumore.js';
const ownFiles = {
  name: 'the built files alone',
  setup(builder) {
    builder.onResolve({ filter: /.*/ }, ({ path, kind }) => {
      if (path === WIDGET || path === GAME) return { path, external: true };
      if (kind !== 'entry-point' && !path.startsWith('./'))
        throw new Error(`${path}: the page imports only its own files`);
      return { path: path.replace(/^\.\//, ''), namespace: OWN_FILES };
    });
    builder.onLoad({ filter: /.*/, namespace: OWN_FILES }, ({ path }) => ({
      contents: made.has(path) ? made.get(path) : own(path),
      loader: 'js',
    }));
  },
};
const bundle = (options) =>
  build({
    bundle: true,
    target: 'es2022',
    write: false,
    logLevel: 'silent',
    plugins: [ownFiles],
    ...options,
  });
const bundled = await bundle({ entryPoints: ['main.js'], format: 'esm' });
const mainScript = await minified(bundled.outputFiles[0].text);

// The title in the page's HTML itself, before any script (web/first_screen_html.mjs): the
// screen drawn from the widget's first update, the reading view's lines, and the script that
// sets them out as the player's choices have it, inline where index.html names first_screen.js;
// and the game's answer to its first key (the screen after the title's, and the reading view's
// lines then) in a template, which that script shows in their place at the first key.
const { code: firstScreenScript } = await minify(
  (
    await bundle({
      stdin: {
        contents: "import { setOutFirstScreen } from './first_screen.js';\nsetOutFirstScreen();\n",
        resolveDir: source,
      },
      format: 'iife',
    })
  ).outputFiles[0].text,
  { compress: true, mangle: true },
);
if (firstScreenScript.includes('</')) throw new Error("the first screen's script holds an end tag");
// The keys typed before the title's script has run (the title may be painted while the rest
// of the HTML is still on its way): kept from the start of the body, for first_screen.js to
// take as its own. Until that script has set the page out as the player's choices have it,
// the page stands unseen (page.css), so that nothing drawn first moves after.
const EARLY_KEYS =
  "<script>document.documentElement.classList.add('setting-out');" +
  '(()=>{const keys=[],keep=(e)=>keys.push(e);' +
  "addEventListener('keydown',keep,!0);window.vellumoreEarlyKeys={keys,keep}})()</script>";
const withFirstScreen = (html) =>
  html
    .replace('<body>\n', () => `<body>\n${EARLY_KEYS}\n`)
    .replace(
      '<div id="terminal"></div>',
      () => `<div id="terminal">${screenHtml(titleScreen, facts)}</div>`,
    )
    .replace(
      /(<div id="reading-log"[^>]*>)(<\/div>)/,
      (whole, open, close) => open + linesHtml(titleFinished, titleCurrent) + close,
    )
    .replace(
      '<script src="first_screen.js"></script>',
      () =>
        `<template id="first-answer">${screenHtml(titleScreen + answerScreen, facts)}` +
        `<div>${linesHtml(titleFinished + answerFinished, answerCurrent)}</div></template>\n` +
        `<script>${firstScreenScript}</script>`,
    );
page = withFirstScreen(page);
if (
  !page.includes('id="first-screen"') ||
  !page.includes('<p class="line">') ||
  !page.includes('vellumoreEarlyKeys') ||
  page.includes('first_screen.js')
)
  throw new Error('index.html no longer holds the places of the first screen');

// The style sheets, the widget's and the page's, in the order index.html names them, as one
// style element of index.html: the screen can be drawn without waiting for a file of them.
// The game's facts come first, as the CSS variables the page's sheets take.
const sheets = [...page.matchAll(/<link rel="stylesheet" href="([^"]+)">\n/g)];
const { code: sheet } = await transform(
  factsStyle(facts) +
    screenStyle(facts) +
    sheets.map(([, name]) => pageFile(name).toString('utf8')).join('\n'),
  { loader: 'css', minify: true },
);
if (sheet.includes('</')) throw new Error('the style sheets hold an end tag');
sheets.forEach(([link], index) => {
  page = page.replace(link, () => (index === 0 ? `<style>${sheet.trim()}</style>\n` : ''));
});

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
publish('vellumore.js', await minified(game.replaceAll('"vellumore.wasm"', `"${wasm}"`)));
publish('main.js', mainScript);
const widget = WIDGET.slice(2);
publish(widget, await minified(take(widget).toString('utf8'), 2));
for (const [name, bytes] of [...files].sort()) publish(name, bytes);

const icons = [
  { name: 'icon.svg', bytes: Buffer.from(iconSvg(colours)), sizes: 'any', type: 'image/svg+xml' },
  { name: 'icon-192.png', bytes: iconPng(192, colours), sizes: '192x192', type: 'image/png' },
  { name: 'icon-512.png', bytes: iconPng(512, colours), sizes: '512x512', type: 'image/png' },
];
for (const icon of icons) icon.src = publish(icon.name, icon.bytes);
const manifest = publish(
  'vellumore.webmanifest',
  Buffer.from(
    `${JSON.stringify(
      {
        name: 'Vellumore',
        short_name: 'Vellumore',
        description: `A text adventure of the old school, in an ${facts.screenColumns}x${facts.screenRows} PC screen.`,
        start_url: './',
        scope: './',
        display: 'standalone',
        background_color: colours.plain,
        theme_color: colours.background,
        icons: icons.map(({ src, sizes, type }) => ({ src, sizes, type })),
      },
      null,
      2,
    )}\n`,
  ),
);

// The modules the page's script imports, by the names it imports them by.
const importMap = JSON.stringify({
  imports: Object.fromEntries(
    [WIDGET, GAME].map((name) => [name, `./${nameOf.get(name.slice(2))}`]),
  ),
});
const head = [
  `<meta name="theme-color" content="${colours.background}">`,
  `<link rel="manifest" href="${manifest}">`,
  `<link rel="icon" href="${nameOf.get('icon.svg')}" type="image/svg+xml">`,
  `<link rel="apple-touch-icon" href="${nameOf.get('icon-192.png')}">`,
  `<script type="importmap">${importMap}</script>`,
  // Every file the game's first answer needs, asked for at once and side by side: the page's
  // script and the widget's, and the game's script and WebAssembly, which the page compiles
  // only once its title is painted. The WebAssembly is asked for as the game's script fetches
  // it (same origin, its credentials), so that the one answer serves both.
  // The largest first: it goes on the connection the page came by, while the others are still
  // being opened, and the link is never idle.
  `<link rel="modulepreload" href="${nameOf.get(WIDGET.slice(2))}">`,
  `<link rel="preload" href="${wasm}" as="fetch" type="application/wasm" crossorigin>`,
  ...['main.js', GAME.slice(2)].map(
    (name) => `<link rel="modulepreload" href="${nameOf.get(name)}">`,
  ),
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
  `const VERSION = '${version}';\nconst FILES = ${JSON.stringify(offline)};\n` +
    `const PAGE = '${createHash('sha256').update(html).digest('hex')}';\n\n${worker}`,
  { compress: true, mangle: true },
);

// The folder afresh: no file of an earlier build stays behind to be served or kept.
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
// Each text and WebAssembly file with its compressed forms beside it (name.br, name.gz), made
// once here at their smallest, for a host to send as the browser takes them.
const written = new Map([...published, ['index.html', html], ['sw.js', workerScript]]);
for (const [name, text] of written) {
  const bytes = Buffer.from(text);
  writeFileSync(join(out, name), bytes);
  if (!COMPRESSIBLE.test(name)) continue;
  for (const { suffix, compress } of ENCODINGS)
    writeFileSync(join(out, name + suffix), compress(bytes));
}
// What the page was made from, for the build to make it again when one of them changes.
const escaped = (path) => path.replace(/ /g, '\\ ');
writeFileSync(
  depfile,
  `${escaped(resolve(out, 'index.html'))}: ${[...sourcesRead].sort().map(escaped).join(' ')}\n`,
);
