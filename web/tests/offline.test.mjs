// The page as an app: its files named by their content and served with the headers a host
// should send, the manifest and its icons, the service worker that keeps the page for a
// reload without the network, and a new version that waits for the player's reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { GamePage, PAGE_DIR, launchBrowser, servePage, answerLoadQuestion } from './harness.mjs';

let chromium;
before(async () => {
  chromium = await launchBrowser();
});
after(async () => {
  await chromium.close();
});

// The page at its title, served with `change` (see servePage), once its service worker
// serves it.
async function openKept(change = null) {
  const server = await servePage(PAGE_DIR, { change });
  const game = await GamePage.open(chromium.browser, server.url, {
    virtualTime: false,
    serviceWorker: true,
  });
  await game.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
    }
  });
  return { game, server };
}

test('every file but index.html and sw.js is named by its content, and the headers say so', async () => {
  // A file's compressed forms (name.br, name.gz) go by its name.
  const names = readdirSync(PAGE_DIR)
    .filter((name) => !/\.(br|gz)$/.test(name))
    .sort();
  const plain = names.filter((name) => !/\.[0-9a-f]{8}\.[a-z]+$/.test(name));
  assert.deepEqual(plain, ['index.html', 'sw.js']);
  const server = await servePage();
  try {
    const wasm = names.find((name) => name.endsWith('.wasm'));
    const answers = await Promise.all(
      ['', 'index.html', 'sw.js', wasm].map((path) => fetch(server.url + path)),
    );
    const [root, index, worker, game] = answers.map((answer) => answer.headers);
    assert.equal(root.get('cache-control'), 'no-cache');
    assert.equal(index.get('cache-control'), 'no-cache');
    assert.equal(worker.get('cache-control'), 'no-cache');
    assert.equal(game.get('cache-control'), 'public, max-age=31536000, immutable');
    assert.equal(game.get('content-type'), 'application/wasm');
    assert.equal((await fetch(`${server.url}../etc/passwd`)).status, 404);
    assert.equal((await fetch(`${server.url}%E0%A4%A`)).status, 400);
    assert.equal((await fetch(server.url)).status, 200);
  } finally {
    await server.close();
  }
});

test('the manifest parses: the game installs standalone, in its green, with its icons', async () => {
  const html = readFileSync(join(PAGE_DIR, 'index.html'), 'utf8');
  const [, name] = html.match(/<link rel="manifest" href="([^"]+)">/);
  const manifest = JSON.parse(readFileSync(join(PAGE_DIR, name), 'utf8'));
  assert.equal(manifest.name, 'Vellumore');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color, '#00aa00');
  assert.equal(manifest.start_url, './');
  const png = manifest.icons.filter((icon) => icon.type === 'image/png');
  assert.deepEqual(
    png.map((icon) => icon.sizes),
    ['192x192', '512x512'],
  );
  for (const icon of png) {
    const bytes = readFileSync(join(PAGE_DIR, icon.src));
    assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
    assert.equal(`${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`, icon.sizes);
  }
  const svg = manifest.icons.find((icon) => icon.type === 'image/svg+xml');
  assert.match(readFileSync(join(PAGE_DIR, svg.src), 'utf8'), /^<svg /);

  // The browser reads it as an installable app's manifest.
  const server = await servePage();
  const game = await GamePage.open(chromium.browser, server.url, {
    virtualTime: false,
    serviceWorker: true,
  });
  try {
    const session = await game.page.createCDPSession();
    const { url, errors, data } = await session.send('Page.getAppManifest');
    assert.ok(url.endsWith(name));
    assert.deepEqual(errors, []);
    assert.equal(JSON.parse(data).display, 'standalone');
  } finally {
    await game.close();
    await server.close();
  }
});

test('the service worker keeps the page: offline, a reload plays, with the saved game and the map', async () => {
  const { game, server } = await openKept();
  try {
    await answerLoadQuestion(game, 'n');
    await game.waitForText(/\n>\s*$/);
    await game.enter('s', 'By a large Fountain');
    await game.enter('save', 'Saving...Done.');
    const saved = await game.storedSave();

    await game.page.setOfflineMode(true);
    await server.close(); // nothing answers any more
    await game.reloadAfresh(false);
    await answerLoadQuestion(game, 'y');
    await game.waitForText('Loading...Done.');
    await game.waitForText('By a large Fountain');
    assert.equal(await game.storedSave(), saved);
    const rooms = await game.page.$$eval('#map [data-room]', (boxes) => boxes.length);
    assert.ok(rooms >= 2, `the map shows the tavern and the fountain (${rooms} rooms)`);
  } finally {
    await game.close();
    await server.close();
  }
});

test('a new version is kept in the background and offered; the running game goes on', async () => {
  let version = 'first';
  const { game, server } = await openKept((path, bytes) =>
    path === 'sw.js' && version === 'second'
      ? Buffer.from(`${bytes}\n// the second version\n`)
      : bytes,
  );
  try {
    await answerLoadQuestion(game, 'n');
    await game.waitForText(/\n>\s*$/);
    await game.type('look aro');
    await game.page.evaluate(() => {
      window.sameCode = true; // a mark a swap of the page's code would lose
    });

    version = 'second';
    await game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
    });
    await game.page.waitForFunction(
      () => document.getElementById('update')?.textContent.includes('A new version is ready'),
      { timeout: 10000 },
    );
    assert.equal(await game.page.evaluate(() => window.sameCode), true);
    assert.equal(await game.page.evaluate(() => window.vellumorePage.running), true);
    await game.type('und');
    await game.waitForText(/>look around$/m);

    // The player's reload: the new version takes over, and the game comes back where it was.
    await Promise.all([game.page.waitForNavigation(), game.page.click('#update button')]);
    await game.waitForText(/>look around$/m);
    assert.equal(await game.page.evaluate(() => window.sameCode), undefined);
    const script = await game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return (await fetch(registration.active.scriptURL)).text();
    });
    assert.match(script, /the second version/);
  } finally {
    await game.close();
    await server.close();
  }
});

test('a deploy between the fetch of the worker and its install keeps nothing mixed', async () => {
  // The worker of this build meets the next build's index.html: its install must fail, and
  // leave nothing kept; once the two match again, the worker installs.
  let deployed = true;
  const server = await servePage(PAGE_DIR, {
    change: (path, bytes) =>
      path === 'index.html' && deployed
        ? Buffer.from(`${bytes}\n<!-- the next version -->\n`)
        : bytes,
  });
  const game = await GamePage.open(chromium.browser, server.url, {
    virtualTime: false,
    serviceWorker: true,
  });
  // How an install of the worker ends, and the versions kept after it.
  const install = () =>
    game.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.register('sw.js');
      const worker = registration.installing || registration.waiting || registration.active;
      const settled = () => worker.state === 'redundant' || worker.state === 'activated';
      if (!settled()) {
        await new Promise((done) =>
          worker.addEventListener('statechange', () => settled() && done()),
        );
      }
      const kept = (await caches.keys()).filter((name) => name.startsWith('vellumore-'));
      return { state: worker.state, kept: kept.length };
    });
  try {
    assert.deepEqual(await install(), { state: 'redundant', kept: 0 });
    deployed = false;
    assert.deepEqual(await install(), { state: 'activated', kept: 1 });
  } finally {
    await game.close();
    await server.close();
  }
});

test("when the page's own script cannot come, the page says so", async () => {
  const server = await servePage();
  const context = await chromium.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) =>
      /\/main\.[0-9a-f]{8}\.js$/.test(request.url()) ? request.abort() : request.continue(),
    );
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 10000 });
    assert.equal(
      await page.$eval('#ended-text', (text) => text.textContent),
      "The game could not be loaded: the page's script did not come. Reload the page to try again; the saved game is kept.",
    );
  } finally {
    await context.close();
    await server.close();
  }
});
