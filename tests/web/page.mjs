// What the browser tests share: the site's address, a phone's page, Chromium, and helpers that
// read the game's state, wait for it, tap its buttons and read screenshots.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import zlib from "node:zlib";

const require = createRequire(process.env.ARENA_NODE_MODULES + "/");
const { chromium } = require("playwright-core");
export const site = process.env.ARENA_SITE;
const chromiumPath = process.env.ARENA_CHROMIUM || "/usr/bin/chromium";

export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

// A page with its errors collected; `errors` holds console errors and uncaught exceptions.
export async function openPage(context, query = "") {
  const page = await context.newPage();
  page.errors = [];
  page.on("console", (m) => { if (m.type() === "error") page.errors.push(m.text()); });
  page.on("pageerror", (e) => page.errors.push(String(e)));
  await page.goto(site + "index.html" + query);
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await waitFrames(page, 3);
  if (!query) await untilMenu(page);
  return page;
}

// The game opens on its splash, which loads the menu after about 4 s.
export async function untilMenu(page) {
  return waitFor(page, "the menu after the splash", (x) => x.scene === "Start Scene");
}
export const state = (page) => page.evaluate(() => JSON.parse(UTF8ToString(Module._ArenaWebState())));
export const frames = async (page) => (await state(page)).frames;
export async function waitFrames(page, n) {
  const start = await frames(page);
  await page.waitForFunction((f) => JSON.parse(UTF8ToString(Module._ArenaWebState())).frames >= f, start + n,
    { timeout: 30000 });
}
export async function waitFor(page, what, pred, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (pred(s)) return s;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}; scene ${s.scene}, frame ${s.frames}`);
    await page.waitForTimeout(100);
  }
}
// Taps the showing button bound to a routine with a finger, where the game draws it.
export async function tap(page, routine) {
  const at = await page.evaluate((r) => UTF8ToString(Module.ccall("ArenaWebButton", "number", ["string"], [r])), routine);
  assert.ok(at, `no button for ${routine} is showing`);
  const [x, y] = JSON.parse(at);
  await page.touchscreen.tap(x, y);
  await waitFrames(page, 2);
}

// The pixels of a PNG screenshot (8-bit RGB or RGBA, as Chromium writes them).
export function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), type = buf.toString("ascii", pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === "IHDR") {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[data[9]];
      assert.equal(data[8], 8, "8-bit PNG expected");
    } else if (type === "IDAT") idat.push(data);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? px[y * stride + i - channels] : 0, b = y ? px[(y - 1) * stride + i] : 0;
      const c = y && i >= channels ? px[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      px[y * stride + i] = (line[i] + pred) & 255;
    }
  }
  return { width, height, channels, px };
}
