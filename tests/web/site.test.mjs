// Browser tests of the web build: the site served on localhost, driven in Chromium with a
// phone's viewport and touch. Run by scripts/web-test.sh, which builds and serves the site and
// passes its address in ARENA_SITE.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { site, phone, launch, openPage, untilMenu, state, waitFrames, waitFor, tap, decodePng } from "./page.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The canvas's backing store holds at most about 2.5 million pixels: beyond it the ratio is cut
// to fit (not dropped to 1), keeping the page's shape.
const pixelBudget = 2.5e6;
function assertWithinBudget([bw, bh, cw, ch], what) {
  assert.ok(bw * bh <= pixelBudget * 1.002, `${what}: ${bw}x${bh} keeps to the budget`);
  assert.ok(bw * bh >= pixelBudget * 0.99, `${what}: ${bw}x${bh} uses the budget`);
  assert.ok(Math.abs(bw / bh - cw / ch) < 0.01, `${what}: ${bw}x${bh} has the page's shape ${cw}x${ch}`);
}

test("a fresh phone loads the game with no error, chooses its controls and starts a career round by touch", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  let s = await state(page);
  assert.equal(s.scene, "Start Scene");
  assert.equal(s.active.OptionsPanel, true, "a first start asks for the control scheme");
  const clicksBefore = s.sounds.button_click ?? 0;
  await tap(page, "SecondControllsFunction");
  s = await waitFor(page, "the sticks scheme", (x) => x.statics.OptionsScript.AnalogControls === 1);
  // One tap is one press: the browser's emulated mouse events are not counted again.
  assert.equal(s.sounds.button_click - clicksBefore, 1);
  await tap(page, "StartButton");
  s = await waitFor(page, "the career round", (x) => x.scene === "Level01");
  await waitFrames(page, 30);
  assert.equal(s.active.PausePanel, false);

  const shot = decodePng(await page.screenshot());
  assert.equal(shot.width, 844 * 2, "the canvas fills the page at the device's pixel density");
  let dark = 0, bright = 0;
  const colours = new Set();
  for (let i = 0; i < shot.px.length; i += shot.channels) {
    const [r, g, b] = [shot.px[i], shot.px[i + 1], shot.px[i + 2]];
    if (r < 60 && g < 70 && b < 110 && b >= r) dark++;        // the arena's night-blue floor
    if (r + g + b > 500) bright++;                             // ships, shots, texts
    colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
  }
  const n = shot.width * shot.height;
  assert.ok(dark / n > 0.5, `mostly the arena's floor (${(100 * dark / n).toFixed(1)} %)`);
  assert.ok(bright > 200, `something bright is drawn (${bright} px)`);
  assert.ok(colours.size > 100, `a drawn scene, not a blank (${colours.size} colours)`);

  // The phone leaves the page (another app, the lock button): the round pauses.
  await page.evaluate(() => Module._ArenaWebHidden());
  await waitFor(page, "the pause panel", (x) => x.active.PausePanel === true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a reload keeps the control scheme and the money earned, and the game starts offline", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  await tap(page, "SecondControllsFunction");
  await waitFor(page, "the sticks scheme", (x) => x.statics.OptionsScript.AnalogControls === 1);
  // Leaving the page at once still keeps the choice (committed as the page goes away).
  // Earn money in a round played by the built-in player.
  await page.goto(site + "index.html?scene=Level01&autoplay=1&seed=2");
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  const earned = await waitFor(page, "money from kills", (x) => x.statics.MoneyScript.MoneyAmount > 0, 60000);
  const money = earned.statics.MoneyScript.MoneyAmount;
  await page.evaluate(() => Module._ArenaWebHidden());       // as when the phone leaves the page
  await page.waitForFunction(() => (Module.arenaPersisted || 0) > 0, null, { timeout: 10000 });
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== undefined);
  await page.evaluate(() => navigator.serviceWorker.ready);

  await page.goto(site + "index.html");
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  let s = await untilMenu(page);
  assert.equal(s.statics.OptionsScript.AnalogControls, 1);
  assert.ok(s.statics.MoneyScript.MoneyAmount >= money, `money ${s.statics.MoneyScript.MoneyAmount} >= ${money}`);
  assert.equal(s.active.OptionsPanel, false, "the first-start question is not asked again");

  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  s = await untilMenu(page);  // the game starts from the offline cache
  assert.equal(s.statics.OptionsScript.AnalogControls, 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A notched phone on its side: the page's safe area (its env(safe-area-inset-*), set here as a
// device would) reaches the game, and the HUD and every button stay inside it.
test("on a notched phone the HUD and every button keep inside the safe area", async () => {
  const inset = { top: 0, left: 47, right: 47, bottom: 21 };
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(String(e)));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: inset });
  await page.goto(site + "index.html");
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  await untilMenu(page);
  const inside = async (what, least) => {
    const buttons = JSON.parse(await page.evaluate(() => UTF8ToString(Module._ArenaWebButtons())));
    assert.ok(buttons.length >= least, `${what}: buttons are showing (${buttons.length})`);
    for (const b of buttons) {
      const [l, t, r, btm] = b.rect;
      assert.ok(l >= inset.left - 0.5 && r <= 844 - inset.right + 0.5 && t >= inset.top - 0.5 &&
        btm <= 390 - inset.bottom + 0.5, `${what}: ${b.routine} at ${b.rect} reaches into the insets`);
    }
  };
  await tap(page, "FirstControllsFunction");
  await waitFrames(page, 30);
  await inside("the menu", 6);
  await tap(page, "StartButton");
  await waitFor(page, "the career round", (x) => x.scene === "Level01");
  await waitFrames(page, 40);
  await inside("the round", 1);  // the pause button; the power-ups are still charging
  // The HUD's top-left health bar stands clear of the left inset too.
  const bar = await page.evaluate(() => {
    const s = JSON.parse(UTF8ToString(Module._ArenaWebState()));
    return { at: s.positions.HealthBar, view: s.view };
  });
  assert.ok(bar.at, "the health bar is in the dump");
  // The view is 10 units high around the camera at the page's centre; the bar is 360 of the
  // layout's 1080 pixels wide.
  const ppu = 390 / 10, left = 844 / 2 + (bar.at[0] - (bar.view[0] + bar.view[2]) / 2) * ppu - 180 * 390 / 1080;
  assert.ok(left >= inset.left - 0.5, `the health bar (left edge at ${left} px) keeps off the notch`);
  await page.screenshot({ path: "build-web/notched-hud.png" });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the canvas follows the page when a phone turns, and every button fits each shape", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  await tap(page, "FirstControllsFunction");
  for (const [w, h] of [[390, 844], [1280, 720], [600, 600], [2400 / 2, 1080 / 2], [844, 390]]) {
    await page.setViewportSize({ width: w, height: h });
    await waitFrames(page, 5);
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height,
      Module.canvas.getBoundingClientRect().width, Module.canvas.getBoundingClientRect().height]);
    assert.deepEqual(size.slice(2), [w, h], `the canvas covers a ${w}x${h} page`);
    // The full ratio 2 within the pixel budget; beyond it, as much of the ratio as the budget holds.
    if (w * h * 4 <= pixelBudget) assert.deepEqual(size.slice(0, 2), [w * 2, h * 2], `backing store for a ${w}x${h} page`);
    else assertWithinBudget(size, `${w}x${h} at ratio 2`);
    const shot = decodePng(await page.screenshot());
    const colours = new Set();
    for (let i = 0; i < shot.px.length; i += shot.channels * 7)
      colours.add((shot.px[i] >> 3) << 10 | (shot.px[i + 1] >> 3) << 5 | (shot.px[i + 2] >> 3));
    assert.ok(colours.size > 30, `${w}x${h}: a drawn menu, not a blank (${colours.size} colours)`);
    // A phone held upright is asked to turn; every other shape shows the menu.
    assert.equal((await state(page)).active.TurnDevicePanel, h > w, `${w}x${h}: the turn prompt`);
    const buttons = JSON.parse(await page.evaluate(() => UTF8ToString(Module._ArenaWebButtons())));
    if (w > h) assert.ok(buttons.length >= 6, `${w}x${h}: the menu's buttons are showing (${buttons.length})`);
    for (const b of buttons) {
      const [l, t, r, btm] = b.rect;
      assert.ok(l >= -1 && t >= -1 && r <= w + 1 && btm <= h + 1, `${w}x${h}: ${b.routine} at ${b.rect} lies inside the page`);
    }
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a phone at device pixel ratio 3 draws within the pixel budget and its taps still land", async () => {
  const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  const page = await openPage(context);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height,
    Module.canvas.clientWidth, Module.canvas.clientHeight]);
  assert.deepEqual(size.slice(2), [844, 390]);
  assertWithinBudget(size, "844x390 at ratio 3");   // 2532x1170 at the full ratio
  // The pointer's mapping follows the reduced ratio: a tap on a button presses that button.
  await tap(page, "SecondControllsFunction");
  await waitFor(page, "the sticks scheme", (x) => x.statics.OptionsScript.AnalogControls === 1);
  const shot = decodePng(await page.screenshot());
  const colours = new Set();
  for (let i = 0; i < shot.px.length; i += shot.channels * 7)
    colours.add((shot.px[i] >> 3) << 10 | (shot.px[i + 1] >> 3) << 5 | (shot.px[i + 2] >> 3));
  assert.ok(colours.size > 30, `a drawn menu, not a blank (${colours.size} colours)`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("in a desktop browser the keyboard alone chooses the controls, opens and closes a panel and starts a round", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openPage(context);
  await page.locator("canvas").focus();
  const key = async (k) => { await page.keyboard.press(k); await waitFrames(page, 3); };
  await key("Enter");  // shows the focus ring on the first scheme
  let s = await state(page);
  assert.equal(s.focus, "FirstControllsButton");
  await key("ArrowRight");
  await key("Enter");
  await waitFor(page, "the sticks scheme", (x) => x.statics.OptionsScript.AnalogControls === 1);
  await key("Escape");  // Back closes the panel as its back button does
  s = await waitFor(page, "the options panel closed", (x) => x.active.OptionsPanel === false);
  assert.equal(s.focus, "StartButton");
  await key("Escape");  // nothing open: nothing happens
  s = await state(page);
  assert.equal(s.scene, "Start Scene");
  assert.equal(s.active.OptionsPanel, false);
  await key("ArrowRight");
  await key("Enter");
  s = await waitFor(page, "the difficulty panel", (x) => x.active.EndlessModePanel === true);
  await key("ArrowDown");
  await key("Space");
  s = await waitFor(page, "the endless round", (x) => x.scene === "EndlessMode");
  assert.equal(s.statics.StartSceneCanvas.medium, true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a paused round and the turn prompt are not drawn again while nothing changes, and still show", async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {   // counts the page's WebGL draw calls
    window.arenaDraws = 0;
    for (const proto of [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean).map((c) => c.prototype))
      for (const name of ["drawArrays", "drawElements"]) {
        const real = proto[name];
        proto[name] = function (...args) { window.arenaDraws++; return real.apply(this, args); };
      }
  });
  const page = await openPage(context);
  const drawsOver = async (n) => {
    const before = await page.evaluate(() => window.arenaDraws);
    await waitFrames(page, n);
    return (await page.evaluate(() => window.arenaDraws)) - before;
  };
  const looksDrawn = async (what) => {
    const shot = decodePng(await page.screenshot());
    const colours = new Set();
    for (let i = 0; i < shot.px.length; i += shot.channels * 7)
      colours.add((shot.px[i] >> 3) << 10 | (shot.px[i + 1] >> 3) << 5 | (shot.px[i + 2] >> 3));
    assert.ok(colours.size > 30, `${what} still shows (${colours.size} colours)`);
  };
  await tap(page, "FirstControllsFunction");
  await tap(page, "StartButton");
  await waitFor(page, "the career round", (x) => x.scene === "Level01");
  assert.ok(await drawsOver(20) > 0, "a round in play is drawn");

  await page.evaluate(() => Module._ArenaWebHidden());
  await waitFor(page, "the pause panel", (x) => x.active.PausePanel === true);
  await waitFrames(page, 60);   // the panel comes in
  assert.equal(await drawsOver(60), 0, "the paused round is not drawn again");
  await looksDrawn("the paused round");

  await page.setViewportSize({ width: 390, height: 844 });
  await waitFor(page, "the turn prompt", (x) => x.active.TurnDevicePanel === true);
  await waitFrames(page, 60);
  assert.equal(await drawsOver(60), 0, "the turn prompt is not drawn again");
  await looksDrawn("the turn prompt");

  const before = await page.evaluate(() => window.arenaDraws);
  await page.setViewportSize({ width: 844, height: 390 });
  await waitFor(page, "the pause panel again", (x) => x.active.TurnDevicePanel === false);
  await waitFrames(page, 10);
  assert.ok(await page.evaluate(() => window.arenaDraws) > before, "the page's new shape is drawn");
  await looksDrawn("the paused round after the turn");
  assert.deepEqual(page.errors, []);
  await context.close();
});
