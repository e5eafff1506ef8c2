// A web page cannot end itself (one that quits is left black and takes no input): the menu and
// the pause panel show no Exit button, and the buttons beside it close up.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { phone, launch, openPage, waitFor, tap } from "./page.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The buttons a player can press now, by routine, with their centres, in CSS pixels.
async function buttons(page) {
  const list = JSON.parse(await page.evaluate(() => UTF8ToString(Module._ArenaWebButtons())));
  const byRoutine = {};
  for (const b of list) {
    const [l, t, r, btm] = b.rect;
    byRoutine[b.routine] = { left: l, right: r, x: (l + r) / 2, y: (t + btm) / 2 };
  }
  return byRoutine;
}
const exits = (shown) => Object.keys(shown).filter((r) => r.endsWith("ExitButton"));

test("the menu and the pause panel show no Exit button, and their buttons close up", async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  await tap(page, "FirstControllsFunction");
  let shown = await buttons(page);
  assert.deepEqual(exits(shown), [], "no exit in the menu");
  // The icon row: five buttons at one pitch, spread under the two mode buttons as the six were.
  const row = ["ShopButton", "StatsPanelButton", "OptionsButton", "InfoButton", "MyInfoButton"]
    .map((n) => shown["StartSceneCanvas." + n]);
  assert.ok(row.every(Boolean), "the five icon buttons are showing");
  const pitch = row[1].x - row[0].x;
  assert.ok(pitch > 0);
  for (let i = 1; i < row.length; i++) assert.ok(Math.abs(row[i].x - row[i - 1].x - pitch) < 1, `pitch at ${i}`);
  const career = shown["StartSceneCanvas.StartButton"], endless = shown["StartSceneCanvas.EndlessModeButton"];
  assert.ok(Math.abs((row[0].x + row[4].x) / 2 - (career.x + endless.x) / 2) < 1, "the row is centred under the modes");

  await tap(page, "StartButton");
  await waitFor(page, "the career round", (s) => s.scene === "Level01");
  await tap(page, "PauseButton");
  await waitFor(page, "the pause panel", (s) => s.active.PausePanel === true);
  shown = await buttons(page);
  assert.deepEqual(exits(shown), [], "no exit on the pause panel");
  const home = shown["MainSceneCanvas.PausePanelHomeButton"], go = shown["MainSceneCanvas.PausePanelContinueButton"];
  assert.ok(home && go, "home and continue are showing");
  assert.ok(Math.abs(home.x - go.x) < 1 && home.y > go.y, "home stands under continue");
  assert.deepEqual(page.errors, []);
  await context.close();
});
