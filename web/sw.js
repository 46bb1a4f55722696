// The page's service worker: it keeps one version of the page's files, so that a reload plays
// without the network. A new version is fetched and kept beside the old one while the old one
// goes on serving; it takes over only when the page asks it to (the player's "Reload"), so
// no code changes under a running game. web/publish.mjs puts this version's VERSION (from the
// files' content), FILES (their names) and PAGE (the SHA-256 of its index.html) in front of
// this script.
/* global VERSION, FILES, PAGE */
const CACHE = `vellumore-${VERSION}`;

// The folder the page is served from, as an address's path.
const scope = () => new URL('./', self.location).pathname;

function hex(digest) {
  return [...new Uint8Array(digest)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The kept set is one version's: a deploy that lands between the fetch of this script and
// its install would hand it the next version's index.html, whose files are not in FILES, and
// an offline reload would show a page without its script. Such an install fails, and leaves
// nothing kept; the next visit fetches a worker that matches.
self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      try {
        const page = await fetch('./', { cache: 'no-cache' });
        if (!page.ok) throw new Error(`index.html: ${page.status}`);
        if (hex(await crypto.subtle.digest('SHA-256', await page.clone().arrayBuffer())) !== PAGE)
          throw new Error('index.html is of another version than this worker');
        const cache = await caches.open(CACHE);
        await cache.addAll(FILES);
        await cache.put('./', page);
      } catch (failure) {
        await caches.delete(CACHE);
        throw failure;
      }
    })(),
  );
  // The page's own address and its files straight from this version's cache, where the
  // browser routes them itself: a reload waits neither for this worker to start nor for a
  // round of its fetch handler (which serves any other address of the page, and all where
  // the browser has no such routes). A file missing from the cache comes from the network.
  if (event.addRoutes) {
    const source = { cacheName: CACHE };
    event.waitUntil(
      event
        .addRoutes([
          {
            condition: { requestMode: 'navigate', urlPattern: { pathname: scope(), search: '' } },
            source,
          },
          ...FILES.map((name) => ({
            condition: { urlPattern: { pathname: scope() + name } },
            source,
          })),
        ])
        .catch(() => {}),
    );
  }
});

// The versions before this one go once it serves.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith('vellumore-') && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// This version's files from its cache; the page itself (any address of it) is the kept
// index.html; anything else goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const kept = await cache.match(request.mode === 'navigate' ? './' : request);
      return kept || fetch(request);
    })(),
  );
});
