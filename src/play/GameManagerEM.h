// The endless spawner: the career spawner's twin whose timings come from the difficulty chosen in
// the menu, whose enemy periods shorten at fixed whole seconds of the round (each shortening
// begins the enemy calls again), and which brings nothing in while the ship is destroyed or the
// enemies are frozen.
#pragma once
#include "play/SpawnerBase.h"
#include "state/GameManagerEMStatics.h"

class GameManagerEM : public SpawnerBase {
 public:
  // The four kinds, in the order their calls are begun and hardened.
  enum Kind { kRunning, kShooting, kFiring, kSuiside, kKinds };

  // The eight timings a difficulty starts from.
  struct Timings {
    float rate[kKinds];   // periods
    float delay[kKinds];  // first delays
  };
  // How a difficulty hardens: the first step comes when the counter reaches `first`, each later
  // one `next` seconds after it; a kind's period loses `step` and is then limited to [lower, upper]
  // (lower tested first, so a lower above upper, as in the extreme firing row, is allowed).
  struct Limit {
    float step, lower, upper;
  };
  struct Hardening {
    float first, next;
    Limit kind[kKinds];
  };
  // Rows in the order extreme, hard, medium, easy.
  static constexpr Timings kTimings[4] = {
      {{0.8f, 5, 6, 8}, {0.5f, 3, 4, 5}},
      {{1.2f, 7, 8, 9}, {1.2f, 7, 8, 9}},
      {{1.8f, 15, 30, 45}, {1.8f, 10, 12, 14}},
      {{2.2f, 17, 35, 50}, {2.2f, 14, 15, 17}},
  };
  static constexpr Hardening kHardening[4] = {
      {10, 5, {{0.08f, 0.1f, 1.8f}, {0.8f, 2, 3}, {0.8f, 5, 4}, {1.5f, 4, 5}}},
      {15, 10, {{0.1f, 0.1f, 1.8f}, {1, 2, 7}, {1, 5, 8}, {2, 4, 9}}},
      {20, 15, {{0.1f, 0.1f, 1.8f}, {1, 2, 12}, {1, 5, 14}, {2, 4, 15}}},
      {25, 20, {{0.1f, 0.1f, 1.8f}, {1, 2, 15}, {1, 5, 17}, {2, 4, 19}}},
  };
  static constexpr float kCounterEnd = 1000000000;  // the seconds counter stops here

  float hardnessFloat = 0;
  float startingTime = 0;
  bool timePassed = false;

  void Awake() override { HardnessStart(); }
  void Start() override;
  void Update() override;

  Sequence Hardnesstimer();

 protected:
  bool Held() const override;

 private:
  void HardnessStart();
  void Extreme();
  void Hard();
  void Medium();
  void Easy();
  void Harden(const Hardening& h);
  // Begins the calls with the timings as they are now.
  void BeginWithTimings(bool withMedkit);
};
