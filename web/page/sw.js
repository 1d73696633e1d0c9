// Keeps the page for use without a network: every file of the folder is
// cached when the worker is installed and served from the cache after.
// BUILD names the files' contents, so a new build brings a worker that
// differs, which the browser installs at the next visit; its cache replaces
// the old one.
const BUILD = '/*molvana:build*/';
const FILES = /*molvana:files*/;

// Caches belong to the origin, shared by every copy of the page on the
// server (one folder per class, say), so each copy's caches carry its scope
// and a worker touches no other. Builds before this one named theirs
// "molvana-" and a hash.
const SCOPE = self.registration.scope;
const OWN_PREFIX = `molvana ${SCOPE} `;
const CACHE = `${OWN_PREFIX}${BUILD}`;
const OLD_NAMING = /^molvana-[0-9a-f]{16}$/;

// Each file straight from the server: without Cache-Control a web server
// lets the browser keep a file for a tenth of its age, so its HTTP cache
// may still hold the last build's files, and a cache filled from there
// would keep the old page, or a mix of old and new, for good. All files or
// none: a failed filling leaves no empty cache behind.
function fill() {
  const requests = FILES.map((file) => new Request(file, { cache: 'reload' }));
  return caches.open(CACHE)
    .then((cache) => cache.addAll(requests))
    .catch((error) => caches.delete(CACHE).then(() => { throw error; }));
}

// A cache of the old naming may hold other copies' files too (two copies
// of one build shared one): this copy takes out its own, and the cache goes
// once nothing is left in it.
async function leaveOldCache(name) {
  const cache = await caches.open(name);
  const own = new Set(FILES.map((file) => new URL(file, SCOPE).href));
  for (const request of await cache.keys()) {
    if (own.has(request.url)) await cache.delete(request);
  }
  if ((await cache.keys()).length === 0) await caches.delete(name);
}

async function removeOwnOldCaches() {
  for (const name of await caches.keys()) {
    if (name.startsWith(OWN_PREFIX) && name !== CACHE) await caches.delete(name);
    else if (OLD_NAMING.test(name)) await leaveOldCache(name);
  }
}

// Should the cache go (the user cleared it, say) while the worker stays, the
// next visit fills it again; the page meanwhile comes from the network.
let refilling = null;
function refillWhenGone() {
  refilling ??= caches.has(CACHE).then((kept) => kept || fill()).catch(() => {}).finally(() => { refilling = null; });
  return refilling;
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(removeOwnOldCaches().then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // caches.match looks into the named cache without making it, as
  // caches.open would, empty, when it is gone.
  event.respondWith(caches.match(event.request, { cacheName: CACHE, ignoreSearch: true })
    .then((hit) => hit ?? fetch(event.request)));
  if (event.request.mode === 'navigate') event.waitUntil(refillWhenGone());
});
