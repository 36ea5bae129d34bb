// Keeps every file of the game in a cache of this build's version, so it plays offline once
// loaded. files.js (made with the site) names the files and the version; a new build has a
// new files.js, so the browser installs this worker afresh. The new worker waits while a
// page of the old version plays, and takes over when the page asks at its next launch (see
// js/updates.js); then the old cache goes.
importScripts('files.js');

const CACHE = `orvanelle-${self.OrvFiles.version}`;

// The page registers this worker once its first frame is shown and the page is idle, so
// these fetches never stand before the first frame's. A file kept already (an install begun
// before, which the browser gave up and starts again) is not fetched a second time. A file
// named by its content may come from the browser's own cache as it is (it never changes
// under its name); every other is checked with the server ('no-cache'), so one the page has
// just loaded comes back as a short "not modified" instead of a second download, and never
// as a stale copy.
const byContent = new Set(Object.values(self.OrvFiles.names || {}));

function keep(cache, file) {
  return cache.match(file).then((kept) => kept || cache.add(
    new Request(file, { cache: byContent.has(file) ? 'default' : 'no-cache' })));
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(self.OrvFiles.cache.map((f) => keep(cache, f)))));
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
