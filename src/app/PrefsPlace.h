// Where the player's saved progress lives when no --prefs file is given: the per-user data folder
// (XDG_DATA_HOME, else HOME/.local/share, else the account's home), in ArenaWorks/Arena; where
// none of these can be used, "arena-prefs.txt" in the folder the game was started from, said in
// the log and on the menu.
#pragma once
#include <string>

struct PrefsPlace {
  std::string path;
  bool perUser = true;
  std::string why;  // what was wrong with the environment, or empty
};

// From these values of XDG_DATA_HOME, HOME (null when unset), the account's home folder (from the
// user database) and the current folder. Creates the per-user folder where it can.
PrefsPlace FindPrefsPlace(const char* xdgDataHome, const char* home, const char* accountHome, const std::string& cwd);
// The same from this process's environment.
PrefsPlace UserPrefsPlace();
