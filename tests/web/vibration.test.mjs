// Vibration in the browser: a phone's page offers the switch and pulses navigator.vibrate when the
// ship is hit; a desktop page, where nothing vibrates, does not show the switch.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { phone, launch, openPage, waitFor, waitFrames, tap } from "./page.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Records the page's calls to navigator.vibrate (headless Chromium has no vibrator of its own).
const recordVibrations = (context) =>
  context.addInitScript(() => {
    window.arenaVibrations = [];
    navigator.vibrate = (pattern) => { window.arenaVibrations.push(pattern); return true; };
  });

test("on a phone the vibration switch shows and a hit in a round pulses the phone", async () => {
  const context = await browser.newContext(phone);
  await recordVibrations(context);
  const page = await openPage(context);
  await tap(page, "SecondControllsFunction");
  await tap(page, "OptionsButton");
  await tap(page, "SoundPageButton");
  let s = await waitFor(page, "the sound and screen page", (x) => x.active.OptionsSoundPage === true);
  assert.equal(s.active.VibrationButton, true);
  assert.equal(s.texts["VibrationButton Text"], "Vibration: On");
  await tap(page, "BackButton");
  await tap(page, "StartButton");
  // Left alone, the ship is soon hit.
  s = await waitFor(page, "a hit", (x) => x.scene === "Level01" && (x.vibrations.hit ?? 0) >= 1, 60000);
  const pulses = await page.evaluate(() => window.arenaVibrations);
  assert.ok(pulses.length >= s.vibrations.hit, `navigator.vibrate was called (${JSON.stringify(pulses)})`);
  assert.ok(pulses.every((ms) => ms > 0 && ms <= 1000), "short pulses in milliseconds");
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A mouse click on the showing button bound to a routine (a desktop page has no touch screen).
async function click(page, routine) {
  const at = await page.evaluate((r) => UTF8ToString(Module.ccall("ArenaWebButton", "number", ["string"], [r])), routine);
  assert.ok(at, `no button for ${routine} is showing`);
  const [x, y] = JSON.parse(at);
  await page.mouse.click(x, y);
  await waitFrames(page, 2);
}

test("in a desktop browser nothing vibrates and the switch is not shown", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  await recordVibrations(context);
  const page = await openPage(context);
  await click(page, "FirstControllsFunction");
  await click(page, "OptionsButton");
  await click(page, "SoundPageButton");
  const s = await waitFor(page, "the sound and screen page", (x) => x.active.OptionsSoundPage === true);
  assert.equal(s.active.VibrationButton, false);
  assert.equal(s.active.ScreenShakeButton, true);
  assert.deepEqual(await page.evaluate(() => window.arenaVibrations), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});
