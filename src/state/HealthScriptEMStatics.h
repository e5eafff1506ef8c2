// The endless ship's full and current health.
#pragma once

struct HealthScriptEMStatics {
  static inline float startingHealth = 0.0f;
  static inline float currentHelth = 0.0f;
};
