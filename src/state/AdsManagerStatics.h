// Advert state: seconds toward the next interstitial, and a rewarded video after losing is running.
#pragma once
#include "state/StaticsTable.h"

#define ADS_MANAGER_STATICS(X)                                \
  X(AdsManager, int,  nextAdShowTime,      0,     NOT_SAVED)  \
  X(AdsManager, bool, rewardedAdIsRunning, false, NOT_SAVED)

struct AdsManagerStatics {
  ADS_MANAGER_STATICS(ARENA_STATIC_MEMBER)
};
