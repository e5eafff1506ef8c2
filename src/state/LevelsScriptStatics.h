// Career progress: level numbers, kill target, and this round's kills and earnings.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define LEVELS_SCRIPT_STATICS(X)                                                 \
  X(LevelsScript, float, currentLevelFloat,         0.0f,                        \
    SAVED_AS(kOthers, "currentLevelFloatSave", 1, SavedBy::kLevelsScript))       \
  X(LevelsScript, float, nextLevelFloat,            0.0f,                        \
    SAVED_AS(kOthers, "nextLevelFloatSave", 2, SavedBy::kLevelsScript))          \
  X(LevelsScript, float, wantedKilledEnemiesNum,    0.0f,                        \
    SAVED_AS(kOthers, "wantedKilledEnemiesNumSave", 2, SavedBy::kLevelsScript))  \
  X(LevelsScript, float, killsNumPerGame,           0.0f, NOT_SAVED)             \
  X(LevelsScript, float, earnedMoneyPerGame,        0.0f, NOT_SAVED)             \
  X(LevelsScript, float, enemiesEarnedMoneyPerGame, 0.0f, NOT_SAVED)
// clang-format on

struct LevelsScriptStatics {
  LEVELS_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
  // A level won whose number the won panel has not moved on yet (its buttons do that). While it is
  // set the level keys hold the number they will leave, so that the win is saved whole (bonus
  // paid, target raised, level passed) whenever the program ends with the won panel up. Not a
  // game-wide variable of its own: cleared with the round.
  static inline bool wonLevelPending = false;
};
