// Advert state: seconds toward the next interstitial, and a rewarded video after losing is running.
#pragma once

struct AdsManagerStatics {
  static inline int nextAdShowTime = 0;
  static inline bool rewardedAdIsRunning = false;
};
