// The game clock, frame time, physics step and time scale, as behaviours read them.
#pragma once
#include <cstdint>

struct Time {
  static inline double time = 0;      // game seconds since start, scaled
  static inline float deltaTime = 0;  // this frame's scaled length (the step length inside physics steps)
  static inline float unscaledDeltaTime = 0;
  static inline double unscaledTime = 0;  // real (or fixed headless) seconds since start
  static inline float fixedDeltaTime = 0.02f;
  static inline float timeScale = 1;
  static inline int64_t frameCount = 0;
  static inline bool inFixedStep = false;

  static void Reset() {
    time = 0;
    deltaTime = unscaledDeltaTime = 0;
    unscaledTime = 0;
    fixedDeltaTime = 0.02f;
    timeScale = 1;
    frameCount = 0;
    inFixedStep = false;
  }
};
