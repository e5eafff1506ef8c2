// The career ship's full and current health; 0 or less means destroyed.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define HEALTH_SCRIPT_STATICS(X)                           \
  X(HealthScript, float, startingHealth, 0.0f, NOT_SAVED)  \
  X(HealthScript, float, currentHelth,   0.0f, NOT_SAVED)
// clang-format on

struct HealthScriptStatics {
  HEALTH_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
