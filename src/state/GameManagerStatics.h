// Career spawn timings: repeat periods (Rate) and first delays (Time) in seconds. Shortened each time a career level is passed.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define GAME_MANAGER_STATICS(X)                               \
  X(GameManager, float, runningEnemyRate,  1.8f,  NOT_SAVED)  \
  X(GameManager, float, shootingEnemyRate, 15.0f, NOT_SAVED)  \
  X(GameManager, float, firirngEnemyRate,  30.0f, NOT_SAVED)  \
  X(GameManager, float, suisideEnemyRate,  45.0f, NOT_SAVED)  \
  X(GameManager, float, runningEnemyTime,  1.8f,  NOT_SAVED)  \
  X(GameManager, float, shootingEnemyTime, 15.0f, NOT_SAVED)  \
  X(GameManager, float, firingEnemyTime,   30.0f, NOT_SAVED)  \
  X(GameManager, float, suisideEnemyTime,  45.0f, NOT_SAVED)
// clang-format on

struct GameManagerStatics {
  GAME_MANAGER_STATICS(ARENA_STATIC_MEMBER)
};
