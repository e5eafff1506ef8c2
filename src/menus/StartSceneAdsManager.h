// The menu's interstitial: one once the program has run 90 s of game time, then one every 90 s
// while the menu stays open; a menu entered later than that shows one in its first frame.
#pragma once
#include "platform/Behaviour.h"

class StartSceneAdsManager : public Behaviour {
 public:
  static constexpr float kPeriod = 90;

  void Start() override;
  void Update() override;

  float NextShowTime() const { return nextShowTime; }

 private:
  float nextShowTime = kPeriod;
};
