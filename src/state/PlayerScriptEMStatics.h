// Endless round outcome: the ship was destroyed.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define PLAYER_SCRIPT_EM_STATICS(X) X(PlayerScriptEM, bool, playerKilled, false, NOT_SAVED)
// clang-format on

struct PlayerScriptEMStatics {
  PLAYER_SCRIPT_EM_STATICS(ARENA_STATIC_MEMBER)
};
