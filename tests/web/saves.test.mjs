// The browser's saved progress under attack: a damaged or missing localStorage mirror, a damaged
// IndexedDB copy, and two tabs of the game open at once (the second says so and saves nothing).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { site, phone, launch, openPage, state, waitFor, tap } from "./page.mjs";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const mirrorKeys = ["arena-saved:prefs.txt", "arena-saved:prefs.txt.bak"];

// The preferences file as IndexedDB holds it (where the game's storage keeps it), or "".
const storedFile = (page) => page.evaluate(() => new Promise((done) => {
  const open = indexedDB.open("/libsdl");
  open.onerror = () => done("");
  open.onsuccess = () => {
    try {
      const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/libsdl/ArenaWorks/Arena/prefs.txt");
      get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : "");
      get.onerror = () => done("");
    } catch (e) { done(""); }
  };
}));

// A first start that chooses the sticks, with that choice committed to both stores; the page is
// left open.
async function sticksChosen(context) {
  const page = await openPage(context);
  await tap(page, "SecondControllsFunction");
  await waitFor(page, "the sticks scheme", (x) => x.statics.OptionsScript.AnalogControls === 1);
  await page.evaluate(() => Module._ArenaWebHidden());
  const end = Date.now() + 20000;
  while (!(await storedFile(page)).includes("i 1 AnalogControlsSave")) {
    assert.ok(Date.now() < end, "the choice reached IndexedDB");
    await page.waitForTimeout(100);
  }
  return page;
}

async function reopened(page) {
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  return waitFor(page, "the menu", (x) => x.scene === "Start Scene");
}

test("a damaged localStorage mirror is left aside and the progress comes back from IndexedDB", async () => {
  const context = await browser.newContext(phone);
  const page = await sticksChosen(context);
  await page.evaluate((keys) => { for (const k of keys) localStorage.setItem(k, "arena-prefs 1 2 0000\ni 1 tor"); },
    mirrorKeys);
  const s = await reopened(page);
  assert.equal(s.statics.OptionsScript.AnalogControls, 1, "the choice survived");
  assert.equal(s.active.OptionsPanel, false, "no first start again");
  await context.close();
});

test("a missing localStorage mirror leaves the progress IndexedDB holds", async () => {
  const context = await browser.newContext(phone);
  const page = await sticksChosen(context);
  await page.evaluate((keys) => { for (const k of keys) localStorage.removeItem(k); }, mirrorKeys);
  const s = await reopened(page);
  assert.equal(s.statics.OptionsScript.AnalogControls, 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a damaged IndexedDB copy is mended from the mirror, or kept aside when there is none", async () => {
  const context = await browser.newContext(phone);
  const page = await sticksChosen(context);
  // The file in IndexedDB replaced by garbage, the mirror still good.
  const damage = () => page.evaluate(() => new Promise((done) => {
    FS.writeFile("/libsdl/ArenaWorks/Arena/prefs.txt", "garbage");
    FS.syncfs(false, () => done());
  }));
  await damage();
  let s = await reopened(page);
  assert.equal(s.statics.OptionsScript.AnalogControls, 1, "the mirror's copy came back");

  // Again without the mirror: the game keeps the damaged file aside and starts from its backup.
  await damage();
  await page.evaluate((keys) => { for (const k of keys) localStorage.removeItem(k); }, mirrorKeys);
  s = await reopened(page);
  assert.equal(s.scene, "Start Scene");
  const aside = await page.evaluate(() => FS.readdir("/libsdl/ArenaWorks/Arena").filter((n) => n.includes(".damaged-")));
  assert.equal(aside.length, 1, "the damaged file is kept aside");
  await context.close();
});

test("a second tab plays with the saved progress, says it saves nothing, and saves nothing", async () => {
  const context = await browser.newContext(phone);
  const first = await sticksChosen(context);
  const second = await openPage(context);
  let s = await state(second);
  assert.equal(s.statics.OptionsScript.AnalogControls, 1, "the second tab plays with what the first saved");
  assert.match(s.texts.SaveNotice ?? "", /another tab/, "the menu says so");
  // The second tab changes the controls; nothing of it is saved.
  await tap(second, "OptionsButton");
  await tap(second, "FirstControllsFunction");
  await waitFor(second, "the pointer scheme", (x) => x.statics.OptionsScript.AnalogControls === 0);
  await second.evaluate(() => Module._ArenaWebHidden());
  assert.equal(await second.evaluate(() => Module.arenaPersisted || 0), 0, "the second tab wrote nothing");
  await second.close();

  // The first tab saves on; once it is gone, a new tab is the one that saves.
  s = await state(first);
  assert.equal(s.texts.SaveNotice, undefined, "the first tab says nothing");
  await first.close();
  const third = await openPage(context);
  s = await state(third);
  assert.equal(s.statics.OptionsScript.AnalogControls, 1, "the second tab's change was not saved");
  assert.equal(s.texts.SaveNotice, undefined);
  await context.close();
});

// A whole preferences file of these int ("i") and float ("f") values, as the game writes one.
function prefsFile(entries) {
  const bits = (f) => { const b = Buffer.alloc(4); b.writeFloatLE(f); return b.readUInt32LE().toString(16).padStart(8, "0"); };
  const body = entries.sort((a, b) => (a[0] < b[0] ? -1 : 1))
    .map(([key, type, v]) => `${type} ${type === "f" ? bits(v) : v} ${key}\n`).join("");
  let crc = 0xFFFFFFFF;
  for (const byte of Buffer.from(body)) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = crc & 1 ? 0xEDB88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return `arena-prefs 1 ${entries.length} ${((crc ^ 0xFFFFFFFF) >>> 0).toString(16).padStart(8, "0")}\n${body}`;
}

test("a tab closed at any moment after a purchase opens again with the money and the upgrade agreeing", async () => {
  const context = await browser.newContext(phone);
  let page = await openPage(context);
  const money = 10000;
  await page.evaluate((text) => localStorage.setItem("arena-saved:prefs.txt", text),
    prefsFile([["firstInstallSave", "i", 1], ["MoneyAmountSave", "f", money]]));
  let s = await reopened(page);
  assert.equal(s.statics.MoneyScript.MoneyAmount, money);
  const spentFor = (level) => 250 * (level - 1) * level / 2;  // 250 + 500 + ... for each step bought
  let level = 1;
  // Closed 0 to 400 ms after each of the four steps of cursor 1's fire rate, then opened again.
  for (const delay of [0, 40, 400, 150]) {
    await tap(page, "ShopButton");
    await page.waitForTimeout(300);  // the shop slides in
    await tap(page, "Cur1FR");
    await page.waitForTimeout(delay);
    await page.close();
    page = await openPage(context);
    s = await state(page);
    const now = s.statics.FRUpgradesScript.cur1FR;
    assert.ok(now === level || now === level + 1, `level ${now} after a step from ${level}`);
    assert.equal(s.statics.MoneyScript.MoneyAmount, money - spentFor(now), `money agrees with level ${now}`);
    level = now;
  }
  assert.ok(level > 1, "some of the purchases were kept");
  await context.close();
});
