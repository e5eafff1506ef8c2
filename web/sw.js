// Caches every file of the game at install, so that it starts and plays offline. The cache name
// carries the build's version (written by scripts/web.sh): a new build replaces the old files.
const CACHE = "arena-@VERSION@";
const FILES = ["./", "index.html", "arena.js", "arena.wasm", "arena.data", "manifest.webmanifest",
  "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// Cache first, then the network (and what the network brings is kept for next time).
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((c) =>
    c.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request).then((resp) => {
      if (resp.ok && new URL(event.request.url).origin === self.location.origin) c.put(event.request, resp.clone());
      return resp;
    }))));
});
