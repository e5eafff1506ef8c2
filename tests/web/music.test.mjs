// The page's sound, heard where it leaves the game (an analyser between the game's sound output
// and the speakers): the menu's music plays and its switch silences it; a hidden page pauses the
// round and the music in its own handler and suspends the sound until it is shown again.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { phone, launch, openPage, state, waitFrames, waitFor, tap } from "./page.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const music = (page) => page.evaluate(() => UTF8ToString(Module._ArenaWebMusic()));
const output = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

// Puts an analyser between the game's sound output and the speakers.
async function listen(page) {
  await page.evaluate(() => {
    const ctx = Module.SDL2.audioContext, node = Module.SDL2.audio.scriptProcessorNode;
    const ear = ctx.createAnalyser();
    ear.fftSize = 2048;
    node.disconnect();
    node.connect(ear);
    ear.connect(ctx.destination);
    window.arenaEar = ear;
  });
}
// The loudest of the last 2048 samples that left the game (0 is silence).
const loudest = (page) => page.evaluate(() => {
  const samples = new Float32Array(window.arenaEar.fftSize);
  window.arenaEar.getFloatTimeDomainData(samples);
  return samples.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
});
async function untilHeard(page, what) {
  const end = Date.now() + 20000;
  let peak = 0;
  while ((peak = await loudest(page)) < 0.002) {
    if (Date.now() > end) assert.fail(`${what}: the output stayed silent (loudest sample ${peak})`);
    await page.waitForTimeout(50);
  }
  return peak;
}
// Silent, and still silent over the next half second.
async function untilSilent(page, what) {
  const end = Date.now() + 20000;
  while (await loudest(page) > 0) {
    if (Date.now() > end) assert.fail(`${what}: the output never fell silent`);
    await page.waitForTimeout(50);
  }
  for (let i = 0; i < 10; i++) {
    await page.waitForTimeout(50);
    assert.equal(await loudest(page), 0, `${what}: silent for good`);
  }
}

// A returning player's first tap (a page's sound may start only after one), then the menu's music.
async function menuWithMusic(context) {
  const page = await openPage(context);
  await tap(page, "FirstControllsFunction");
  await waitFor(page, "the menu's music", (s) => s.sounds.music === 1, 60000);
  assert.equal(await music(page), "playing");
  assert.equal(await output(page), "running");
  await listen(page);
  return page;
}

test("the menu's music comes out of the page, and the music switch silences it and brings it back", async () => {
  const context = await browser.newContext(phone);
  const page = await menuWithMusic(context);
  await untilHeard(page, "the menu's music");
  await tap(page, "MusicButton");
  assert.equal(await music(page), "silent");
  await untilSilent(page, "the music switched off");
  await tap(page, "MusicButton");
  await untilHeard(page, "the music switched on again");
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a hidden page pauses the round and the music in its own handler and is silent until shown again", async () => {
  const context = await browser.newContext(phone);
  const page = await menuWithMusic(context);
  await tap(page, "StartButton");
  await waitFor(page, "the career round", (s) => s.scene === "Level01");
  await waitFrames(page, 20);
  assert.equal(await music(page), "playing", "the music goes on into the round");
  await untilHeard(page, "the round");

  // Read in the same task as the page's handler, before any frame could run: a hidden page may
  // run none, so whatever the round and the music do must already be done.
  const seen = await page.evaluate(() => {
    const read = () => ({ ...JSON.parse(UTF8ToString(Module._ArenaWebState())), music: UTF8ToString(Module._ArenaWebMusic()) });
    const before = read();
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    document.dispatchEvent(new Event("visibilitychange"));
    return { before, after: read() };
  });
  assert.equal(seen.before.active.PausePanel, false);
  assert.equal(seen.after.active.PausePanel, true, "the round paused in the handler");
  assert.equal(seen.after.music, "paused", "the music paused in the handler");
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "suspended", null, { timeout: 10000 });
  await waitFrames(page, 10);  // this headless browser still runs frames; a phone would not
  let s = await state(page);
  assert.equal(s.active.PausePanel, true);
  assert.equal(await music(page), "paused");
  assert.equal(await output(page), "suspended", "still silent while hidden");

  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "visible" });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => false });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 10000 });
  await waitFrames(page, 2);
  assert.equal(await music(page), "playing", "the music goes on when the page is back");
  await untilHeard(page, "the page shown again");
  s = await state(page);
  assert.equal(s.active.PausePanel, true, "the round waits for the player");
  await tap(page, "PausePanelContinueButton");
  s = await waitFor(page, "the round going on", (x) => x.active.PausePanel === false);
  assert.deepEqual(page.errors, []);
  await context.close();
});
