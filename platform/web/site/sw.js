// Keeps every file of the game in a cache of this build's version, so it plays offline once
// loaded. files.js (made with the site) names the files and the version; a new build has a
// new files.js, so the browser installs this worker afresh. The new worker waits while a
// page of the old version plays, and takes over when the page asks at its next launch (see
// js/updates.js); then the old cache goes.
importScripts('files.js');

const CACHE = `orvanelle-${self.OrvFiles.version}`;

// 'no-cache': each file is checked with the server, so a file the page has just loaded comes
// back as a short "not modified" instead of a second download, and never as a stale copy.
// Where the browser takes routes, it serves every file but the page itself from this cache
// on its own (from the network where the cache has none), without starting this worker: a
// later launch's files, and the scripts of a worker the game starts again in play, wait on
// no script here, and this worker sleeps once the page is loaded instead of waking (and
// staying in memory) for each of them. The page still comes through the fetch handler,
// which also answers an address with a query (?painter=page) from the cache.
self.addEventListener('install', (event) => {
  if (event.addRoutes) {
    const everyFileButThePage = { not: { requestMode: 'navigate' } };
    event.addRoutes({ condition: everyFileButThePage, source: { cacheName: CACHE } })
      .catch(() => {});  // without routes the fetch handler serves them the same way
  }
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(self.OrvFiles.cache.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('orvanelle-') && k !== CACHE)
                                    .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The cached copy first; what is not cached (nothing, normally) from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
