// Endless spawn timings, set from the chosen difficulty when an endless round starts and shortened as it goes on.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define GAME_MANAGER_EM_STATICS(X)                             \
  X(GameManagerEM, float, runningEnemyRate,  0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, shootingEnemyRate, 0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, firirngEnemyRate,  0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, suisideEnemyRate,  0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, runningEnemyTime,  0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, shootingEnemyTime, 0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, firingEnemyTime,   0.0f, NOT_SAVED)  \
  X(GameManagerEM, float, suisideEnemyTime,  0.0f, NOT_SAVED)
// clang-format on

struct GameManagerEMStatics {
  GAME_MANAGER_EM_STATICS(ARENA_STATIC_MEMBER)
};
