// The career ship's full and current health; 0 or less means destroyed.
#pragma once

struct HealthScriptStatics {
  static inline float startingHealth = 0.0f;
  static inline float currentHelth = 0.0f;
};
