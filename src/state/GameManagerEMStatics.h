// Endless spawn timings, set from the chosen difficulty when an endless round starts and shortened as it goes on.
#pragma once

struct GameManagerEMStatics {
  static inline float runningEnemyRate = 0.0f;
  static inline float shootingEnemyRate = 0.0f;
  static inline float firirngEnemyRate = 0.0f;
  static inline float suisideEnemyRate = 0.0f;
  static inline float runningEnemyTime = 0.0f;
  static inline float shootingEnemyTime = 0.0f;
  static inline float firingEnemyTime = 0.0f;
  static inline float suisideEnemyTime = 0.0f;
};
