// Career spawn timings: repeat periods (Rate) and first delays (Time) in seconds. Shortened each time a career level is passed.
#pragma once

struct GameManagerStatics {
  static inline float runningEnemyRate = 1.8f;
  static inline float shootingEnemyRate = 15.0f;
  static inline float firirngEnemyRate = 30.0f;
  static inline float suisideEnemyRate = 45.0f;
  static inline float runningEnemyTime = 1.8f;
  static inline float shootingEnemyTime = 15.0f;
  static inline float firingEnemyTime = 30.0f;
  static inline float suisideEnemyTime = 45.0f;
};
