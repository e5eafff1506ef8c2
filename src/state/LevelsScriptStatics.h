// Career progress: level numbers, kill target, and this round's kills and earnings.
#pragma once

struct LevelsScriptStatics {
  static inline float currentLevelFloat = 0.0f;
  static inline float nextLevelFloat = 0.0f;
  static inline float wantedKilledEnemiesNum = 0.0f;
  static inline float killsNumPerGame = 0.0f;
  static inline float earnedMoneyPerGame = 0.0f;
  static inline float enemiesEarnedMoneyPerGame = 0.0f;
};
