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

  // The routines "Cur1FR", "Cur2FR", ...: UpgradeStep, one row per ship in kRoutines.
};

class HTUpgrades : public UpgradeTrack<HTUpgradesStatics, HealthTrack> {
 public:
  static const RoutineTable<HTUpgrades> kRoutines;

  std::array<Handle<Button>, cursors::kCount>& HTUpgradesButtons = upgradeButtons;
  std::array<ObjectHandle, cursors::kCount>& HTUpgradesButtonsGO = upgradeButtonsGO;
  std::array<Handle<TextLabel>, cursors::kCount>& HTUpgradesPriceTexts = upgradePriceTexts;

  // The routines "Cur1HT", "Cur2HT", ...: UpgradeStep, one row per ship in kRoutines.
};
