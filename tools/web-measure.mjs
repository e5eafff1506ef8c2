// Figures of the web build in headless Chromium: download size (raw and gzip), time from the
// start of page load to the first frame the game ran, and the work per frame (update and drawing)
// in a career round played by the built-in player. Serve the site first:
//   node web/serve.js build-web/site 8090 &
//   ARENA_SITE=http://127.0.0.1:8090/ ARENA_NODE_MODULES=~/.cache/arena-web/node/node_modules \
//     node tools/web-measure.mjs
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const require = createRequire(process.env.ARENA_NODE_MODULES + "/");
const { chromium } = require("playwright-core");
const site = process.env.ARENA_SITE;
const folder = process.env.ARENA_SITE_DIR || "build-web/site";

let raw = 0, gz = 0;
for (const f of fs.readdirSync(folder)) {
  const b = fs.readFileSync(path.join(folder, f));
  raw += b.length;
  gz += zlib.gzipSync(b, { level: 9 }).length;
}
console.log(`download: ${(raw / 1e6).toFixed(2)} MB, ${(gz / 1e6).toFixed(2)} MB gzip-compressed`);

const browser = await chromium.launch({ executablePath: process.env.ARENA_CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update"] });
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const loads = [];
for (let i = 0; i < 5; i++) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await context.route("**/sw.js", (r) => r.abort());   // cold loads: no offline cache in the way
  const page = await context.newPage();
  await page.goto(site + "index.html", { waitUntil: "commit" });
  const ms = await page.evaluate(() => new Promise((done) => {
    const poll = () => (window.Module && Module.calledRun && JSON.parse(UTF8ToString(Module._ArenaWebState())).frames >= 1)
      ? done(performance.now()) : setTimeout(poll, 5);
    poll();
  }));
  loads.push(ms);
  await context.close();
}
console.log(`page load to first frame: median ${median(loads).toFixed(0)} ms of ${loads.map((x) => x.toFixed(0)).join(", ")}`);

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
