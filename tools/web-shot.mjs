// A screenshot of the web build in headless Chromium, on a phone-sized page by default: the page
// is opened with the address's flags, and the picture is taken once the game has run that many
// frames. Serve the site first:
//   node web/serve.js build-web/site 8090 127.0.0.1 &
//   ARENA_SITE=http://127.0.0.1:8090/ ARENA_NODE_MODULES=~/.cache/arena-web/node/node_modules \
//     node tools/web-shot.mjs OUT.png "scene=Level01&autoplay=1&seed=2" [frames] [WxH] [density]
import { createRequire } from "node:module";

const require = createRequire(process.env.ARENA_NODE_MODULES + "/");
const { chromium } = require("playwright-core");
const [out, flags = "", framesArg = "300", shape = "844x390", density = "2"] = process.argv.slice(2);
if (!out || !process.env.ARENA_SITE) {
  console.error("usage: ARENA_SITE=URL ARENA_NODE_MODULES=DIR node tools/web-shot.mjs OUT.png [flags] [frames] [WxH] [density]");
  process.exit(2);
}
const [width, height] = shape.split("x").map(Number);
const browser = await chromium.launch({ executablePath: process.env.ARENA_CHROMIUM || "/usr/bin/chromium",
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update"] });
try {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: Number(density),
    isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(process.env.ARENA_SITE + "index.html" + (flags ? "?" + flags : ""));
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await page.waitForFunction((f) => JSON.parse(UTF8ToString(Module._ArenaWebState())).frames >= f, Number(framesArg),
    { timeout: 120000 });
  await page.screenshot({ path: out });
  console.log(`web-shot: ${out} (${width}x${height} at density ${density}, after ${framesArg} frames)`);
} finally {
  await browser.close();
}
