// The page's service worker: it keeps one version of the page's files, so that a reload plays
// without the network. A new version is fetched and kept beside the old one while the old one
// goes on serving; it takes over only when the page asks it to (the player's "Reload"), so
// no code changes under a running game. web/publish.mjs puts this version's VERSION (from the
// files' content) and FILES (their names) in front of this script.
/* global VERSION, FILES */
const CACHE = `vellumore-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./', ...FILES])));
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
