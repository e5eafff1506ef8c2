// The endless ship's full and current health.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define HEALTH_SCRIPT_EM_STATICS(X)                          \
  X(HealthScriptEM, float, startingHealth, 0.0f, NOT_SAVED)  \
  X(HealthScriptEM, float, currentHelth,   0.0f, NOT_SAVED)
// clang-format on

struct HealthScriptEMStatics {
  HEALTH_SCRIPT_EM_STATICS(ARENA_STATIC_MEMBER)
};
