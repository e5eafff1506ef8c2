// Career round outcome: the ship was destroyed / the current level is won.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define PLAYER_SCRIPT_STATICS(X)                         \
  X(PlayerScript, bool, playerKilled, false, NOT_SAVED)  \
  X(PlayerScript, bool, playerWon,    false, NOT_SAVED)
// clang-format on

struct PlayerScriptStatics {
  PLAYER_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
