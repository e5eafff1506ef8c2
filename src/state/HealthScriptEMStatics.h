// The endless ship's full and current health.
#pragma once
#include "state/StaticsTable.h"

#define HEALTH_SCRIPT_EM_STATICS(X)                          \
  X(HealthScriptEM, float, startingHealth, 0.0f, NOT_SAVED)  \
  X(HealthScriptEM, float, currentHelth,   0.0f, NOT_SAVED)

struct HealthScriptEMStatics {
  HEALTH_SCRIPT_EM_STATICS(ARENA_STATIC_MEMBER)
};
