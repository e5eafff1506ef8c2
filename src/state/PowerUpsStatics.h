// Power-ups running now.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define POWER_UPS_STATICS(X)                         \
  X(PowerUps, bool, shieldBool,   false, NOT_SAVED)  \
  X(PowerUps, bool, freezingBool, false, NOT_SAVED)
// clang-format on

struct PowerUpsStatics {
  POWER_UPS_STATICS(ARENA_STATIC_MEMBER)
};
