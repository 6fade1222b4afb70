// Offline play: the page and everything it loads are kept in a cache on the first visit. Online,
// each request goes to the network first (so a new build is picked up at once) and refreshes the
// cache; offline, the cached copy answers. scripts/web stamps the build into the cache name.
'use strict';
const CACHE = 'clackworks-@BUILD@';
const FILES = ['./', 'index.html', 'clackworks.js', 'clackworks.wasm', 'clackworks.data',
               'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

const kept = new Set(FILES.map((file) => new URL(file, self.location).href));

// Requests with a query (the page's start-up requests, see index.html) are answered by the file
// and never stored.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const file = url.origin + url.pathname;
  if (request.method !== 'GET' || !kept.has(file)) return;  // anything else: the network alone
  event.respondWith(fetch(request)
      .then((response) => {
        if (response.ok && !url.search) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(file, copy));
        }
        return response;
      })
      .catch(() => caches.match(file)
          .then((cached) => cached || Promise.reject(new Error('offline and not cached: ' + file)))));
});
