// The one music behaviour that survives scene loads, and the music switch (1 on, 0 off).
#pragma once

class MusicScript;

struct MusicScriptStatics {
  static inline MusicScript* instance = nullptr;

 protected:
  // Only the music behaviour touches the switch; the registry lists it for the state dump.
  static inline int musicFloat = 1;
  friend void RegisterGameStatics();
};
