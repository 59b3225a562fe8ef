// Keeps the site working offline, one release at a time. scripts/stamp-worker
// writes FILES, every other file of the site, and VERSION, the start of a
// SHA-256 digest of those files in that order. A release is kept whole or not
// at all: each file is fetched past the HTTP cache, which may hold the last
// release for days, and the set is kept only if its digest is VERSION, so a
// server caught between two releases fails the install and the release before
// keeps working. A new release waits until the page takes it (offline.js) or
// every page of the site is closed.
const VERSION = '@VERSION@';
const FILES = /* @FILES@ */ [];
const CACHE = `quorlin-${VERSION}`;
const TAKE_NEW_RELEASE = 'take-new-release';

async function digestOf(responses) {
  const bodies = await Promise.all(responses.map((response) => response.clone().arrayBuffer()));
  const whole = new Uint8Array(bodies.reduce((size, body) => size + body.byteLength, 0));
  let at = 0;
  for (const body of bodies) {
    whole.set(new Uint8Array(body), at);
    at += body.byteLength;
  }
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', whole));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function keepRelease() {
  const responses = await Promise.all(FILES.map((file) => fetch(file, { cache: 'reload' })));
  const missing = FILES.filter((file, index) => !responses[index].ok);
  if (missing.length > 0) {
    throw new Error(`not fetched: ${missing.join(', ')}`);
  }
  if (!(await digestOf(responses)).startsWith(VERSION)) {
    throw new Error(`the files fetched are not all of release ${VERSION}`);
  }
  const cache = await caches.open(CACHE);
  try {
    // The site's folder itself is its first page.
    await cache.put('./', responses[FILES.indexOf('index.html')].clone());
    await Promise.all(FILES.map((file, index) => cache.put(file, responses[index])));
  } catch (failure) {
    await caches.delete(CACHE);
    throw failure;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepRelease());
});

self.addEventListener('message', (event) => {
  if (event.data === TAKE_NEW_RELEASE) {
    self.skipWaiting();
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// Answers from this release's own copy only: while a new release waits, its
// copy sits beside this one and must not leak into the open pages.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept ?? fetch(event.request)),
  );
});
