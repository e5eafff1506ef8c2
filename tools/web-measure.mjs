// Figures of the web build in headless Chromium: what one page load moves (raw and as sent, by
// the encoding the server chose), time from the start of page load to the game's first frame and
// to the menu, the longest main-thread task before the menu runs, the same load on a slow phone
// (1.6 Mbps down, 150 ms round trips, 4x CPU slowdown), and the work per frame (update and
// drawing) in a career round played by the built-in player. Serve the site first:
//   node web/serve.js build-web/site 8090 &
//   ARENA_SITE=http://127.0.0.1:8090/ ARENA_NODE_MODULES=~/.cache/arena-web/node/node_modules \
//     node tools/web-measure.mjs
// (ARENA_LOADS=N cold loads of each kind, default 5.) Figures only: nothing here is a test.
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";

const require = createRequire(process.env.ARENA_NODE_MODULES + "/");
const { chromium } = require("playwright-core");
const site = process.env.ARENA_SITE;
const folder = process.env.ARENA_SITE_DIR || "build-web/site";
const loads = Number(process.env.ARENA_LOADS || 5);

const { files } = JSON.parse(fs.readFileSync(path.join(folder, "build.json"), "utf8"));
const size = (f) => (fs.existsSync(f) ? fs.statSync(f).size : Infinity);
let raw = 0, br = 0, gz = 0;
for (const f of files) {
  const file = path.join(folder, f), n = size(file);
  raw += n;
  br += Math.min(n, size(file + ".br"));
  gz += Math.min(n, size(file + ".gz"));
  console.log(`  ${f}: ${(n / 1e6).toFixed(3)} MB, ${(Math.min(n, size(file + ".br")) / 1e6).toFixed(3)} MB brotli`);
}
console.log(`one page load: ${(raw / 1e6).toFixed(2)} MB, ${(br / 1e6).toFixed(2)} MB brotli, ${(gz / 1e6).toFixed(2)} MB gzip`);

const browser = await chromium.launch({ executablePath: process.env.ARENA_CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update"] });
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// One cold load (no offline copy, no browser cache): milliseconds from the start of the load to
// the first frame and to the first frame of the menu, the longest main-thread task before the
// menu, the bytes received and the wasm file's encoding.
async function coldLoad(slow) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
    isMobile: true, hasTouch: true, serviceWorkers: "block" });
  await context.addInitScript(() => {
    window.arenaLongTasks = [];
    new PerformanceObserver((l) => { for (const e of l.getEntries()) window.arenaLongTasks.push([e.startTime, e.duration]); })
      .observe({ type: "longtask", buffered: true });
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (slow) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150,
      downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  }
  let bytes = 0, encoding = "?";
  page.on("response", async (r) => {
    if (/\.wasm$/.test(r.url())) encoding = (await r.allHeaders())["content-encoding"] || "identity";
    const s = await r.request().sizes().catch(() => null);
    if (s) bytes += s.responseBodySize + s.responseHeadersSize;
  });
  await page.goto(site + "index.html", { waitUntil: "commit" });
  const [first, menu] = await page.evaluate(() => new Promise((done) => {
    let first = 0;
    const poll = () => {
      const s = window.Module && Module.calledRun ? JSON.parse(UTF8ToString(Module._ArenaWebState())) : null;
      if (s && s.frames >= 1 && !first) first = performance.now();
      if (s && s.scene === "Start Scene") return done([first, performance.now()]);
      setTimeout(poll, 20);
    };
    poll();
  }));
  const longest = await page.evaluate((until) => Math.max(0, ...window.arenaLongTasks.filter(([t]) => t < until).map(([, d]) => d)), menu);
  await context.close();
  return { first, menu, longest, bytes, encoding };
}

for (const slow of [false, true]) {
  const runs = [];
  for (let i = 0; i < loads; i++) runs.push(await coldLoad(slow));
  const f = (k, d = 0) => `median ${median(runs.map((r) => r[k])).toFixed(d)} of ${runs.map((r) => r[k].toFixed(d)).join(", ")}`;
  console.log(`${slow ? "slow phone (1.6 Mbps, 150 ms, 4x CPU)" : "this machine"}, ${runs[0].encoding} wasm, ` +
    `${(median(runs.map((r) => r.bytes)) / 1e6).toFixed(2)} MB received:`);
  console.log(`  page load to first frame: ${f("first")} ms`);
  console.log(`  page load to the menu: ${f("menu")} ms`);
  console.log(`  longest main-thread task before the menu: ${f("longest")} ms`);
}

const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const page = await context.newPage();
await page.goto(site + "index.html?scene=Level01&autoplay=1&seed=1");
await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
await page.waitForTimeout(5000);
await page.evaluate(() => Module._ArenaWebFrameWork());
const samples = [];
for (let i = 0; i < 5; i++) {
  await page.waitForTimeout(2000);
  samples.push(await page.evaluate(() => Module._ArenaWebFrameWork()));
}
const s = JSON.parse(await page.evaluate(() => UTF8ToString(Module._ArenaWebState())));
console.log(`round work per frame: median ${median(samples).toFixed(2)} ms of ${samples.map((x) => x.toFixed(2)).join(", ")}` +
  ` (frame ${s.frames}, ${Object.values(s.tags).reduce((a, b) => a + b, 0)} tagged objects)`);
await browser.close();
