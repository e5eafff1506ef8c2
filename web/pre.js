// Runs inside the game's module before main(): the saved progress lives in the browser's
// persistent storage (IndexedDB), mounted where the game keeps its preferences folder and loaded
// before the first scene; every commit of the preferences file is copied back to it.
//
// IndexedDB writes are asynchronous, and a page that is closed or left right after a commit may
// never finish them; so every commit is also mirrored, synchronously, into localStorage, and the
// mirror (always the newest) is laid over what IndexedDB brings back at the next start.
var ARENA_PREFS_DIR = "/libsdl/ArenaWorks/Arena";
var ARENA_MIRROR = "arena-saved:";

// True when `text` is a whole preferences file: its header's entry count and checksum (CRC-32 of
// the body) match, as the game checks them. A damaged mirror must not replace a good file.
function arenaWholePrefsFile(text) {
  if (typeof text !== "string") return false;
  var nl = text.indexOf("\n");
  var header = nl < 0 ? [] : text.substring(0, nl).split(" ");
  if (header.length !== 4 || header[0] !== "arena-prefs" || !/^[0-9a-f]{8}$/.test(header[3])) return false;
  var body = new TextEncoder().encode(text.substring(nl + 1));
  var crc = 0xFFFFFFFF;
  for (var i = 0; i < body.length; i++) {
    crc ^= body[i];
    for (var k = 0; k < 8; k++) crc = (crc & 1) ? (0xEDB88320 ^ (crc >>> 1)) : (crc >>> 1);
  }
  return ((crc ^ 0xFFFFFFFF) >>> 0) === parseInt(header[3], 16);
}

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("arena-saved-progress");
  FS.syncfs(true, function (err) {
    if (err) console.warn("arena: the saved progress could not be read from browser storage:", err);
    try {
      for (var i = 0; i < localStorage.length; i++) {
        var key = localStorage.key(i);
        if (key.indexOf(ARENA_MIRROR) !== 0) continue;
        var name = key.substring(ARENA_MIRROR.length);
        if (!/^[A-Za-z0-9._-]+$/.test(name)) continue;
        var text = localStorage.getItem(key);
        if (!arenaWholePrefsFile(text)) {
          console.warn("arena: the saved progress mirror " + name + " is damaged; kept what browser storage holds");
          continue;
        }
        FS.mkdirTree(ARENA_PREFS_DIR);
        FS.writeFile(ARENA_PREFS_DIR + "/" + name, text);
      }
    } catch (e) {
      console.warn("arena: the saved progress mirror could not be read:", e);
    }
    removeRunDependency("arena-saved-progress");
  });
  // One tab saves: the first to open holds this lock for as long as it lives; a tab opened while
  // it is held plays with what was saved and saves nothing (the game says so), as a second copy
  // of the game on a desktop does.
  if (navigator.locks && navigator.locks.request) {
    addRunDependency("arena-one-tab");
    navigator.locks.request("arena-saved-progress", { ifAvailable: true }, function (lock) {
      if (!lock) Module["arenaSavingElsewhere"] = true;
      removeRunDependency("arena-one-tab");
      if (lock) return new Promise(function () {});  // released when the page goes
    }).catch(function (e) {
      console.warn("arena: the one-tab lock could not be asked for:", e);
      removeRunDependency("arena-one-tab");
    });
  }
});

(function () {
  var syncing = false, again = false;
  // The preferences files (text) into localStorage, at once.
  function mirror() {
    try {
      var names = FS.readdir(ARENA_PREFS_DIR);
      for (var i = 0; i < names.length; i++) {
        var name = names[i];
        if (!/^prefs\.txt(\.bak)?$/.test(name)) continue;
        localStorage.setItem(ARENA_MIRROR + name, FS.readFile(ARENA_PREFS_DIR + "/" + name, { encoding: "utf8" }));
      }
    } catch (e) {
      console.warn("arena: the saved progress mirror could not be written:", e);
    }
  }
  function persist() {
    mirror();
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("arena: the saved progress could not be written to browser storage:", err);
      Module["arenaPersisted"] = (Module["arenaPersisted"] || 0) + (err ? 0 : 1);
      if (again) { again = false; persist(); }
    });
  }
  Module["arenaPersist"] = persist;
})();

// A hidden page may never run another frame: commit, and pause the round and the music, the moment
// it goes out of sight; the sound output is suspended until it is shown again.
(function () {
  var away = false;
  function output() { return Module["SDL2"] && Module["SDL2"].audioContext; }
  function hidden() {
    if (away) return;
    away = true;
    if (Module["calledRun"] && Module["_ArenaWebHidden"]) Module["_ArenaWebHidden"]();
    var out = output();
    if (out && out.state === "running") out.suspend().catch(function () {});
  }
  function shown() {
    if (!away) return;
    away = false;
    var out = output();
    if (out && out.state === "suspended") out.resume().catch(function () {});
    if (Module["calledRun"] && Module["_ArenaWebShown"]) Module["_ArenaWebShown"]();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") hidden();
    else shown();
  });
  window.addEventListener("pagehide", hidden);
  window.addEventListener("pageshow", function () { if (document.visibilityState !== "hidden") shown(); });
})();
