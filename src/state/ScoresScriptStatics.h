// Round score, best endless score and lifetime kills.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define SCORES_SCRIPT_STATICS(X)                                                                                      \
  X(ScoresScript, float, scoreFloat,       0.0f, NOT_SAVED)                                                           \
  X(ScoresScript, float, highScoreFloat,   0.0f, SAVED_AS(kOthers, "highScore", 0, SavedBy::kScoresScriptInEndless))  \
  /* lifetime kills are saved in both modes, so career kills survive the menu's reload of the key */                  \
  X(ScoresScript, float, totalKillsNumber, 0.0f, SAVED_AS(kOthers, "KillsNumber", 0, SavedBy::kScoresScript))
// clang-format on

struct ScoresScriptStatics {
  SCORES_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
