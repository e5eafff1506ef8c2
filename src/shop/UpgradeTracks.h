// The two upgrade tracks of every cursor: fire rate (`FRUpgradesScript`) and health
// (`HTUpgrades`), one design (UpgradeTrack.h) over two sets of statics.
#pragma once
#include "platform/Routines.h"
#include "shop/UpgradeTrack.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"

struct FireRateTrack {
  static float& Level(int n) { return cursors::FR(n); }
  static int& Price(int n) { return cursors::FRPrice(n); }
  static constexpr bool kHidesMaxTextBelowTop = false;
};

struct HealthTrack {
  static float& Level(int n) { return cursors::HT(n); }
  static int& Price(int n) { return cursors::HTPrice(n); }
  static constexpr bool kHidesMaxTextBelowTop = true;
};

class FRUpgradesScript : public UpgradeTrack<FRUpgradesScriptStatics, FireRateTrack> {
 public:
  static const RoutineTable<FRUpgradesScript> kRoutines;

  std::array<Handle<Button>, cursors::kCount>& FRUpgradesButtons = upgradeButtons;
  std::array<ObjectHandle, cursors::kCount>& FRUpgradesButtonsGO = upgradeButtonsGO;
  std::array<Handle<TextLabel>, cursors::kCount>& FRUpgradesPriceTexts = upgradePriceTexts;

  void Cur1FR() { UpgradeStep(1); }
  void Cur2FR() { UpgradeStep(2); }
  void Cur3FR() { UpgradeStep(3); }
  void Cur4FR() { UpgradeStep(4); }
  void Cur5FR() { UpgradeStep(5); }
  void Cur6FR() { UpgradeStep(6); }
  void Cur7FR() { UpgradeStep(7); }
  void Cur8FR() { UpgradeStep(8); }
  void Cur9FR() { UpgradeStep(9); }
  void Cur10FR() { UpgradeStep(10); }
};

class HTUpgrades : public UpgradeTrack<HTUpgradesStatics, HealthTrack> {
 public:
  static const RoutineTable<HTUpgrades> kRoutines;

  std::array<Handle<Button>, cursors::kCount>& HTUpgradesButtons = upgradeButtons;
  std::array<ObjectHandle, cursors::kCount>& HTUpgradesButtonsGO = upgradeButtonsGO;
  std::array<Handle<TextLabel>, cursors::kCount>& HTUpgradesPriceTexts = upgradePriceTexts;

  void Cur1HT() { UpgradeStep(1); }
  void Cur2HT() { UpgradeStep(2); }
  void Cur3HT() { UpgradeStep(3); }
  void Cur4HT() { UpgradeStep(4); }
  void Cur5HT() { UpgradeStep(5); }
  void Cur6HT() { UpgradeStep(6); }
  void Cur7HT() { UpgradeStep(7); }
  void Cur8HT() { UpgradeStep(8); }
  void Cur9HT() { UpgradeStep(9); }
  void Cur10HT() { UpgradeStep(10); }
};
