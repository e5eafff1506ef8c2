// The one music behaviour that survives scene loads, and the music switch (1 on, 0 off).
#pragma once
#include "state/StaticsTable.h"

class MusicScript;

// (The instance reference is not a value and is not in the table.)
// clang-format off
#define MUSIC_SCRIPT_STATICS(X) X(MusicScript, int, musicFloat, 1, NOT_SAVED)
// clang-format on

struct MusicScriptStatics {
  static inline MusicScript* instance = nullptr;

 protected:
  // Only the music behaviour touches the switch; the statics table lists it for the state dump.
  MUSIC_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
  friend struct GameStatics;
  friend class MusicScript;
};
