// Keeps the site working offline: every file of the site is kept at the
// first visit, and answered from that copy after. scripts/web writes the
// list and a version that changes with the files, so a new build is fetched
// whole and the old copy dropped.
const VERSION = '@VERSION@';
const FILES = /* @FILES@ */ [];
const CACHE = `quorlin-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((kept) => kept ?? fetch(event.request)),
  );
});
