// Lifetime statistics.
#pragma once

struct StatsPanelStatics {
  static inline int gamesPlayed = 0;
  static inline int totalLostsInt = 0;
};
