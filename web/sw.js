// Serves the game offline. The page keeps each build's files in a cache of its own ("arena-BUILD")
// and names the one to serve in the cache "arena-meta" (see index.html); this worker only serves
// from it, so a new build needs no new worker: the page fetches it while the old one plays, and
// the next start runs it. Requests the page makes with a cache mode of its own (no-store, no-cache,
// force-cache, reload) go to the network and the browser's cache, never to the kept copy; a
// navigation (a start, a reload) always gets the kept page.
self.addEventListener("install", (event) => event.waitUntil(self.skipWaiting()));
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

async function kept() {
  const name = await (await caches.open("arena-meta")).match("current");
  return name ? caches.open(await name.text()) : null;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode !== "navigate" && request.cache !== "default") return;   // the page keeping files
  event.respondWith((async () => {
    const c = await kept();
    // The page is the page at any of its addresses (./, index.html?scene=...).
    const folder = request.mode === "navigate" && new URL(request.url).pathname.endsWith("/");
    const hit = c && await c.match(folder ? "index.html" : request, { ignoreSearch: true });
    return hit || fetch(request);
  })());
});
