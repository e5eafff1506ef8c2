// Browser tests of how the site reaches a phone: compressed responses and their cache headers, one
// download on a first visit, a new build offered and run, HTTPS with the machine's own
// certificate, and the cut-down fonts holding every character the game shows. Each test that
// counts requests runs a server of its own on the built site (build-web/site).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import https from "node:https";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { launch, phone, openPage, untilMenu, state, waitFor, tap, serve } from "./page.mjs";

const siteDir = "build-web/site";
const built = fs.readdirSync(siteDir);
const named = (ext) => built.find((f) => new RegExp(`^arena\\.[0-9a-f]{16}\\.${ext}$`).test(f));
const gameFiles = [named("js"), named("wasm"), named("data")];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// One raw response (no decoding): status, headers and the body's bytes.
function get(url, headers = {}, options = {}) {
  return new Promise((resolve, reject) => {
    (url.startsWith("https:") ? https : http).get(url, { headers, ...options }, (res) => {
      const parts = [];
      res.on("data", (d) => parts.push(d));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on("error", reject);
  });
}
const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (b) => b };

test("the server sends each file in the best encoding asked for, with its type, ETag and cache rule", async () => {
  const server = await serve(siteDir);
  try {
    const files = {
      [gameFiles[0]]: ["text/javascript; charset=utf-8", "immutable"],
      [gameFiles[1]]: ["application/wasm", "immutable"],
      [gameFiles[2]]: ["application/octet-stream", "immutable"],
      "index.html": ["text/html; charset=utf-8", "no-cache"],
      "sw.js": ["text/javascript; charset=utf-8", "no-cache"],
      "manifest.webmanifest": ["application/manifest+json", "no-cache"],
      "icon-192.png": ["image/png", "no-cache"],
    };
    const asks = [["gzip, deflate, br", "br"], ["gzip, deflate", "gzip"], ["br;q=0, gzip", "gzip"], ["", "identity"]];
    for (const [file, [type, rule]] of Object.entries(files)) {
      const original = fs.readFileSync(path.join(siteDir, file));
      const etags = new Set();
      for (const [accept, expected] of asks) {
        const png = file.endsWith(".png");
        const r = await get(server.url + file, { "accept-encoding": accept });
        const what = `${file} for "${accept}"`;
        assert.equal(r.status, 200, what);
        assert.equal(r.headers["content-type"], type, what);
        assert.equal(r.headers["content-encoding"] ?? "identity", png ? "identity" : expected, what);
        assert.equal(r.headers.vary, "Accept-Encoding", what);
        assert.ok(r.headers["last-modified"], what);
        assert.match(r.headers["cache-control"], rule === "immutable" ? /max-age=31536000, immutable/ : /^no-cache$/, what);
        assert.equal(Number(r.headers["content-length"]), r.body.length, what);
        assert.ok(decoders[r.headers["content-encoding"] ?? "identity"](r.body).equals(original), `${what}: the file's bytes`);
        if (expected !== "identity" && !png) assert.ok(r.body.length < original.length * 0.8, `${what}: compressed`);
        // Unchanged: a revalidation costs a 304 and no body.
        const again = await get(server.url + file, { "accept-encoding": accept, "if-none-match": r.headers.etag });
        assert.equal(again.status, 304, `${what} revalidated`);
        assert.equal(again.body.length, 0, `${what} revalidated`);
        etags.add(r.headers.etag);
      }
      // Each encoding is its own representation.
      assert.equal(etags.size, file.endsWith(".png") ? 1 : 3, `${file}: ETags ${[...etags]}`);
    }
    for (const [bad, status] of [["/../../etc/passwd", 404], ["/..%2f..%2fetc%2fpasswd", 403], ["/%zz", 400],
      [`/${gameFiles[1]}.br`, 404], ["/nothing.js", 404]]) {
      assert.equal((await get(server.url.replace(/\/$/, "") + bad)).status, status, bad);
    }
  } finally {
    server.close();
  }
});

// Waits until the page's service worker controls it and a whole build is kept for it to serve;
// gives that build's cache name.
async function untilOffline(page) {
  const handle = await page.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const meta = await caches.open("arena-meta");
    const current = await meta.match("current");
    if (!current) return false;
    const name = await current.text();
    return await meta.match("complete-" + name.slice("arena-".length)) && name;
  }, null, { timeout: 60000, polling: 200 });
  return handle.jsonValue();
}
const bytes = (requests) => requests.reduce((n, r) => n + r.bytes, 0);

test("a first visit downloads the game once: the offline copy is made from what the page fetched", async (t) => {
  const server = await serve(siteDir);
  try {
    // One page load, with no service worker.
    const plain = await browser.newContext(phone);
    await plain.route("**/sw.js", (r) => r.abort());
    await openPage(plain, "", server.url);
    await plain.close();
    const oneLoad = bytes(server.requests);
    for (const f of gameFiles) assert.ok(server.requests.some((r) => r.path === "/" + f && r.status === 200), f);

    server.requests.length = 0;
    const context = await browser.newContext(phone);
    const page = await openPage(context, "", server.url);
    await untilOffline(page);
    const firstVisit = bytes(server.requests);
    for (const f of gameFiles) {
      const got = server.requests.filter((r) => r.path === "/" + f);
      assert.equal(got.length, 1, `${f} is fetched once (${JSON.stringify(got)})`);
      assert.notEqual(got[0].encoding, "identity", `${f} comes compressed`);
    }
    t.diagnostic(`one page load ${oneLoad} bytes, a first visit with the offline copy ${firstVisit} bytes ` +
      `(${(firstVisit / oneLoad).toFixed(3)}x)`);
    assert.ok(firstVisit <= 1.1 * oneLoad, `first visit ${firstVisit} bytes against one load ${oneLoad}`);

    // And the copy is whole: the game starts with the network gone.
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
    await untilMenu(page);
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    server.close();
  }
});

// Lays the site out again from the same web build, as a new build would be: `stamp` makes it
// another version.
function buildSite(dir, stamp) {
  execFileSync("scripts/web-site.sh", [dir], { env: { ...process.env, ARENA_WEB_STAMP: stamp }, stdio: "pipe" });
}
const buildOf = (page) => page.evaluate(() => document.querySelector('meta[name="arena-build"]').content);
const offered = (page) => page.evaluate(() => {
  const bar = document.getElementById("update");
  return !bar.hidden && bar.getBoundingClientRect().height > 0 ? bar.textContent : "";
});

test("a new build is noticed at the next start, offered over the menu with a reload, and run after it", async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "arena-site-"));
  buildSite(dir, "first");
  const server = await serve(dir);
  try {
    const context = await browser.newContext(phone);
    const page = await openPage(context, "", server.url);
    await untilOffline(page);
    const first = await buildOf(page);
    assert.equal(await offered(page), "", "nothing to offer on a first visit");

    buildSite(dir, "second");
    await page.reload();   // the next start: from the offline copy, which asks for a new build
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
    assert.equal(await buildOf(page), first, "this start still runs the build it had");
    await untilMenu(page);
    await page.waitForFunction(() => !document.getElementById("update").hidden, null, { timeout: 60000 });
    assert.equal(await offered(page), "A new version is ready" + "Reload");
    // Not over a round: it goes with the menu and comes back with it.
    await tap(page, "FirstControllsFunction");
    await tap(page, "StartButton");
    await waitFor(page, "the career round", (x) => x.scene === "Level01");
    await page.waitForFunction(() => document.getElementById("update").hidden, null, { timeout: 5000 });

    await page.goto(server.url + "index.html");
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
    const second = await buildOf(page);
    assert.notEqual(second, first, "the next start runs the new build");
    await untilMenu(page);
    assert.equal(await offered(page), "", "the build that runs is not offered again");
    assert.deepEqual((await page.evaluate(() => caches.keys())).sort(), ["arena-" + second, "arena-meta"],
      "the old build's cache is gone");

    // The reload button itself: a third build, offered and taken.
    buildSite(dir, "third");
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
    await untilMenu(page);
    await page.waitForFunction(() => !document.getElementById("update").hidden, null, { timeout: 60000 });
    await Promise.all([page.waitForEvent("load"), page.tap("#update button")]);
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
    const third = await buildOf(page);
    assert.ok(third !== first && third !== second, "the reload runs the third build");
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test("the server also speaks HTTPS with a certificate made here, so the game is a secure context", async () => {
  const tls = fs.mkdtempSync(path.join(os.tmpdir(), "arena-tls-"));
  execFileSync("scripts/web-cert.sh", [tls, "127.0.0.1"], { stdio: "pipe" });
  const server = await serve(siteDir, { tls });
  try {
    assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
    assert.match(server.httpsUrl, /^https:\/\/127\.0\.0\.1:\d+\/$/);
    const ca = fs.readFileSync(path.join(tls, "ca.crt"));
    // The certificate chains to the machine's authority and names the address.
    const r = await get(server.httpsUrl + "index.html", { "accept-encoding": "br" }, { ca });
    assert.equal(r.status, 200);
    assert.equal(r.headers["content-encoding"], "br");
    await assert.rejects(get(server.httpsUrl + "index.html"), /self[- ]signed|unable to (get|verify)/i,
      "not trusted without the machine's authority");
    // A phone fetches the authority over plain http to install it.
    const got = await get(server.url + "arena-local-ca.crt");
    assert.equal(got.headers["content-type"], "application/x-x509-ca-cert");
    assert.ok(got.body.equals(ca));

    // Chromium trusting that certificate, as a phone does once it installed the authority.
    const der = new crypto.X509Certificate(fs.readFileSync(path.join(tls, "server.crt"))).publicKey
      .export({ type: "spki", format: "der" });
    const pin = crypto.createHash("sha256").update(der).digest("base64");
    const trusting = await launch([`--ignore-certificate-errors-spki-list=${pin}`]);
    try {
      const context = await trusting.newContext(phone);
      const page = await openPage(context, "", server.httpsUrl);
      assert.equal(await page.evaluate(() => window.isSecureContext), true);
      await untilOffline(page);
      assert.equal(server.requests.find((q) => q.path === "/" + gameFiles[1]).encoding, "br",
        "over https the browser takes brotli");
      assert.deepEqual(page.errors, []);
      await context.close();
    } finally {
      await trusting.close();
    }
  } finally {
    server.close();
    fs.rmSync(tls, { recursive: true, force: true });
  }
});

// Every string the game's sources write, with its escapes read.
function sourceTexts(dir) {
  const texts = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true, recursive: true })) {
    if (!entry.isFile() || !/\.(cpp|h)$/.test(entry.name)) continue;
    const code = fs.readFileSync(path.join(entry.path ?? entry.parentPath, entry.name), "utf8");
    for (const m of code.matchAll(/"((?:[^"\\\n]|\\.)*)"/g))
      texts.push(m[1].replace(/\\u([0-9A-Fa-f]{4})/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
        .replace(/\\U([0-9A-Fa-f]{8})/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
        .replace(/\\(.)/g, "$1"));
  }
  return texts;
}

test("the page's fonts hold a glyph for every character the game shows, and only those", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  // What the game shows on its screens (the menu, a round with its HUD and panels) and every
  // text its sources hold.
  const shown = new Set(Object.values((await state(page)).texts));
  await tap(page, "FirstControllsFunction");
  for (const t of Object.values((await state(page)).texts)) shown.add(t);
  await page.goto(page.url().split("index.html")[0] + "index.html?scene=Level01&autoplay=1&seed=2");
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await waitFor(page, "money from kills", (x) => x.statics.MoneyScript.MoneyAmount > 0, 60000);
  for (const t of Object.values((await state(page)).texts)) shown.add(t);
  assert.ok(shown.size > 20, `texts seen on the screens: ${shown.size}`);
  const chars = new Set();
  for (const t of [...shown, ...sourceTexts("src")])
    for (const ch of t) if (/\P{C}/u.test(ch) && ch !== "\uFFFD") chars.add(ch);
  assert.ok(chars.has("\u203A") && chars.has("7"), "the sources' escaped arrows and the digits are among them");
  const missing = await page.evaluate((cs) => cs.filter((c) => !Module._ArenaWebHasGlyph(c.codePointAt(0))), [...chars]);
  assert.deepEqual(missing, [], "characters with no glyph in the page's fonts");
  // Cut down: letters the whole fonts have and the game never writes are gone.
  for (const c of ["\u0416", "\u03A9", "\u00E9"]) {
    assert.ok(!chars.has(c));
    assert.equal(await page.evaluate((cp) => Module._ArenaWebHasGlyph(cp), c.codePointAt(0)), 0, `U+${c.codePointAt(0).toString(16)}`);
  }
  assert.ok(fs.statSync(path.join(siteDir, gameFiles[2])).size < 150000, "the game's data file holds two small fonts");
  assert.deepEqual(page.errors, []);
  await context.close();
});
