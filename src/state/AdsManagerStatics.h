// Advert state: seconds toward the next interstitial, and a rewarded video after losing is running.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define ADS_MANAGER_STATICS(X)                                \
  X(AdsManager, int,  nextAdShowTime,      0,     NOT_SAVED)  \
  X(AdsManager, bool, rewardedAdIsRunning, false, NOT_SAVED)
// clang-format on

struct AdsManagerStatics {
  ADS_MANAGER_STATICS(ARENA_STATIC_MEMBER)
};
