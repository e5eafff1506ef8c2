// What the browser tests share: the site's address, a phone's page, Chromium, and helpers that
// read the game's state, wait for it, tap its buttons and read screenshots.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import zlib from "node:zlib";
import { spawn } from "node:child_process";

const require = createRequire(process.env.ARENA_NODE_MODULES + "/");
const { chromium } = require("playwright-core");
export const site = process.env.ARENA_SITE;
const chromiumPath = process.env.ARENA_CHROMIUM || "/usr/bin/chromium";

export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Chromium, with extra command-line switches when asked.
export function launch(args = []) {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", ...args],
  });
}

// A page with its errors collected; `errors` holds console errors and uncaught exceptions. `base`
// is the site's address (a test's own server).
export async function openPage(context, query = "", base = site) {
  const page = await context.newPage();
  page.errors = [];
  page.on("console", (m) => { if (m.type() === "error") page.errors.push(m.text()); });
  page.on("pageerror", (e) => page.errors.push(String(e)));
  await page.goto(base + "index.html" + query);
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

// A server of its own for a test (web/serve.js on a free port of 127.0.0.1, with --https when a
// certificate folder is given), its requests logged: `requests` holds
// {method, path, status, encoding, bytes} for each answered one, `lines` what it printed.
export async function serve(folder, { tls } = {}) {
  const args = ["web/serve.js", folder, "0", "127.0.0.1", ...(tls ? ["--https", "0", "--tls", tls] : [])];
  const child = spawn(process.execPath, args, { env: { ...process.env, ARENA_SERVE_LOG: "1" } });
  const server = { requests: [], lines: [], close: () => child.kill() };
  let buffered = "";
  child.stdout.on("data", (d) => {
    buffered += d;
    let nl;
    while ((nl = buffered.indexOf("\n")) >= 0) {
      const line = buffered.slice(0, nl);
      buffered = buffered.slice(nl + 1);
      server.lines.push(line);
      const m = /^request (\S+) (\S+) (\d+) (\S+) (\d+)$/.exec(line);
      if (m) server.requests.push({ method: m[1], path: m[2], status: Number(m[3]), encoding: m[4], bytes: Number(m[5]) });
    }
  });
  const end = Date.now() + 10000;
  const ready = () => server.lines.some((l) => l.includes(" at https://")) || (!tls && server.lines.some((l) => l.startsWith("serving")));
  while (!ready()) {
    if (Date.now() > end || child.exitCode !== null) { child.kill(); assert.fail(`the server did not start: ${server.lines.join("; ")}`); }
    await new Promise((r) => setTimeout(r, 20));
  }
  server.url = /at (http:\/\/\S+)/.exec(server.lines.find((l) => / at http:/.test(l)))[1];
  const secure = server.lines.find((l) => / at https:/.test(l));
  if (secure) server.httpsUrl = /at (https:\/\/\S+)/.exec(secure)[1];
  return server;
}
