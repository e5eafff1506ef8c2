// Lifetime statistics.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define STATS_PANEL_STATICS(X)                                                                       \
  X(StatsPanel, int, gamesPlayed,   0, SAVED_AS(kOthers, "PlayedGames", 0, SavedBy::kScoresScript))  \
  X(StatsPanel, int, totalLostsInt, 0, SAVED_AS(kOthers, "TotalLosts", 0, SavedBy::kScoresScript))
// clang-format on

struct StatsPanelStatics {
  // Loaded with the kOthers group, but written back only under the kScoresScript flag; after a
  // load, a negative count is mended to 0.
  STATS_PANEL_STATICS(ARENA_STATIC_MEMBER)
};
