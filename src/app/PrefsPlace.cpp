/*
 * Picks the path of the preferences file and creates its folder. UserPrefsPlace gathers the
 * environment, the account record and the current folder; FindPrefsPlace decides from those
 * arguments alone. Reasons pile up in `why` as choices are passed over, so it can be filled even
 * when a per-user path comes back.
 */
#include "app/PrefsPlace.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/PrefsFile.h"

namespace {
bool Absolute(const char* p) { return p && p[0] == '/'; }
}  // namespace

PrefsPlace FindPrefsPlace(const char* xdg, const char* home, const char* accountHome, const std::string& cwd) {
  PrefsPlace place;
  std::string base;
  if (Absolute(xdg)) {
    base = xdg;
  } else {
    if (xdg && *xdg) place.why = "XDG_DATA_HOME is not an absolute path";
    if (Absolute(home)) {
      base = std::string(home) + "/.local/share";
    } else {
      const std::string homeWhy = !home ? "HOME is not set" : *home ? "HOME is not an absolute path" : "HOME is empty";
      place.why = place.why.empty() ? homeWhy : place.why + " and " + homeWhy;
      // Unset or empty, the account's own home folder is the user's; a HOME set to something
      // else was meant, so nothing is guessed.
      if ((!home || !*home) && Absolute(accountHome)) base = std::string(accountHome) + "/.local/share";
    }
  }
  if (!base.empty()) {
    const std::string folder = base + "/ArenaWorks/Arena";
    std::string error;
    if (prefs_file::MakeDirs(folder, error)) {
      place.path = folder + "/prefs.txt";
      return place;
    }
    place.why = place.why.empty() ? error : place.why + "; " + error;
  }
  place.perUser = false;
  // A slash is added only where cwd lacks one: "/games" gives "/games/arena-prefs.txt" and "/"
  // gives "/arena-prefs.txt". An empty cwd leaves a relative name.
  place.path = (cwd.empty() ? std::string() : cwd + (cwd.back() == '/' ? "" : "/")) + "arena-prefs.txt";
  return place;
}

PrefsPlace UserPrefsPlace() {
  const passwd* pw = ::getpwuid(::getuid());
  char buf[4096];
  const char* cwd = ::getcwd(buf, sizeof buf);
  return FindPrefsPlace(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), pw ? pw->pw_dir : nullptr, cwd ? cwd : "");
}
