// Endless round outcome: the ship was destroyed.
#pragma once
#include "state/StaticsTable.h"

#define PLAYER_SCRIPT_EM_STATICS(X) X(PlayerScriptEM, bool, playerKilled, false, NOT_SAVED)

struct PlayerScriptEMStatics {
  PLAYER_SCRIPT_EM_STATICS(ARENA_STATIC_MEMBER)
};
