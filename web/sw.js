// The offline copy of the game: every file of one version in one cache, stored whole before that
// version takes over (cache.addAll stores all or nothing); the old version's cache goes once the
// new one is active. web-build fills in the version and the files.
'use strict';
var VERSION = '/*VERSION*/';
var FILES = /*FILES*/[];
var CACHE = 'ruvi-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Past the browser's HTTP cache: the files of this version, not older copies of them.
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () {
    // The first version takes over at once; a later one waits for the page to let it.
    return self.registration.active ? undefined : self.skipWaiting();
  }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('ruvi-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      // The start page by any of its addresses (/, /index.html).
      if (request.mode === 'navigate') {
        return cache.match('index.html').then(function (page) { return page || fetch(request); });
      }
      return fetch(request);
    });
  }));
});
