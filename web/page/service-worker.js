// The page's worker: it keeps one build's files, the whole set the site step names below, in a
// cache of that set's own, so that the page opens and answers with no network. Every file but
// the page and its manifest carries a hash of its contents in its name, so a file of the set is
// the same whatever the network says: those are served from the cache first. The page and the
// manifest keep their names, so those come from the network first and from the cache only when
// there is none: an online visit after a new build gets the new page, which names only new files;
// those are not in this set's cache and come from the network whole, never mixed with old ones.
// The new build's worker waits until no page of the old set is open (no skipWaiting), so that
// a page still open never loses an old file it has yet to load.
'use strict';

const siteSet = {
    cache : 'grimhollow-unbuilt',
    files : [],
    integrity : {}
};

const scope = self.registration.scope;
const cachePrefix = `${scope} `;
const cacheName = cachePrefix + siteSet.cache;
const pageName = 'index.html';
const networkFirst = new Set(Object.keys(siteSet.integrity));

// The file of the set a request names, by its path under the worker's scope.
function nameOf(url) {
    const name =
        url.startsWith(scope) ? new URL(url).pathname.slice(new URL(scope).pathname.length) : null;
    return name === '' ? pageName : name;
}

// The whole set or nothing: one failed file fails the install, and the old set stays. The page
// and the manifest must be the very ones the set was made with.
function keepSet() {
    const requests = siteSet.files.map(
        (name) =>
            new Request(name, {cache : 'no-cache', integrity : siteSet.integrity[name] || ''}));
    return caches.open(cacheName).then((cache) => cache.addAll(requests));
}

function dropOtherSets() {
    return caches.keys()
        .then((keys) =>
                  Promise.all(keys.filter((key) => key.startsWith(cachePrefix) && key !== cacheName)
                                  .map((key) => caches.delete(key))))
        .then(() => self.clients.claim());
}

function fromCache(name) { return caches.open(cacheName).then((cache) => cache.match(name)); }

function cacheFirst(request, name) {
    return fromCache(name).then((kept) => kept || fetch(request));
}

function networkFirstThenCache(request, name) {
    return fetch(request).catch((error) =>
                                    fromCache(name).then((kept) => kept || Promise.reject(error)));
}

self.addEventListener('install', (event) => event.waitUntil(keepSet()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherSets()));
self.addEventListener('fetch', (event) => {
    const {request} = event;
    if (request.method !== 'GET') {
        return;
    }
    const name = nameOf(request.url);
    if (networkFirst.has(name)) {
        event.respondWith(networkFirstThenCache(request, name));
    } else if (siteSet.files.includes(name)) {
        event.respondWith(cacheFirst(request, name));
    }
});
