// Runs inside the game's module before main(): the saved progress lives in the browser's
// persistent storage (IndexedDB), mounted where the game keeps its preferences folder and loaded
// before the first scene; every commit of the preferences file is copied back to it.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("arena-saved-progress");
  FS.syncfs(true, function (err) {
    if (err) console.warn("arena: the saved progress could not be read from browser storage:", err);
    removeRunDependency("arena-saved-progress");
  });
});

(function () {
  var syncing = false, again = false;
  function persist() {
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

// A hidden page may never run another frame: commit (and pause) the moment it goes out of sight.
(function () {
  function hidden() {
    if (Module["calledRun"] && Module["_ArenaWebHidden"]) Module["_ArenaWebHidden"]();
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") hidden();
  });
  window.addEventListener("pagehide", hidden);
})();
