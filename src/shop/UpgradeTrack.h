// The design both upgrade tracks share: per cursor a level from 1 to 5 bought one step at a time
// (250, 500, 750, then 1000 money), and a slot per cursor drawn every frame: shown once the cursor
// is owned, its price ("250" .. "1K"), its level bar at level / 5, the max label in place of price
// and bar at the top, and a button that is green and pressable exactly when the money covers the
// step. `Track` says which statics the track keeps and what differs between the two.
#pragma once
#include <array>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Prefs.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "state/Cursors.h"
#include "state/MoneyScriptStatics.h"

inline constexpr float kTopUpgradeLevel = 5;
inline constexpr int kUpgradePriceStep = 250;

// The price label of a step: the price, or whole thousands and "K" from 1000 up.
inline std::string UpgradePriceText(int price) {
  return price >= 1000 ? std::to_string(price / 1000) + "K" : std::to_string(price);
}

template <class Statics, class Track>
class UpgradeTrack : public Behaviour {
 public:
  PictureId greenSprite = 0;
  PictureId redSprite = 0;
  std::array<Handle<Button>, cursors::kCount> upgradeButtons{};  // entry i: cursor i + 1
  std::array<ObjectHandle, cursors::kCount> upgradeButtonsGO{};
  std::array<Handle<TextLabel>, cursors::kCount> upgradePriceTexts{};
  std::array<ObjectHandle, cursors::kCount> PriceTextsGO{};
  std::array<ObjectHandle, cursors::kCount> MaxText{};
  std::array<Handle<Image>, cursors::kCount> UpgradesBar{};
  std::array<ObjectHandle, cursors::kCount> UpgradesBarGO{};

  void Update() override {
    OpenedOrNot();
    PricesTexts();
    MaxUpgrades();
    UpgradesBars();
    PricesTexttext();
    ButtonsImage();
  }

  // One step on cursor n's track (the routines "Cur1FR" ... of the track's table). Refuses a slot at the top or a step the money does not cover:
  // two presses that reach here in one frame (before the refresh disables the button) must not
  // spend twice.
  void UpgradeStep(int n) {
    float& level = Track::Level(n);
    int& price = Track::Price(n);
    float& money = MoneyScriptStatics::MoneyAmount;
    if (level >= kTopUpgradeLevel || money < static_cast<float>(price)) return;
    money -= static_cast<float>(price);
    level += 1;
    price += kUpgradePriceStep;
    PlayerPrefs::CommitSoon();
  }

 private:
  static void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
  }

  void OpenedOrNot() {
    for (int n = 2; n <= cursors::kCount; ++n)
      if (cursors::Owned(n)) Show(upgradeButtonsGO[n - 1], true);
  }
  void PricesTexts() {
    for (int n = 1; n <= cursors::kCount; ++n)
      if (TextLabel* t = upgradePriceTexts[n - 1]) t->text = std::to_string(Track::Price(n));
  }
  void MaxUpgrades() {
    for (int n = 1; n <= cursors::kCount; ++n) {
      const int i = n - 1;
      if (Track::Level(n) >= kTopUpgradeLevel) {
        Show(PriceTextsGO[i], false);
        Show(UpgradesBarGO[i], false);
        Show(MaxText[i], true);
        if (upgradeButtons[i]) upgradeButtons[i]->enabled = false;
        Track::Price(n) = -1;
      } else if (Track::kHidesMaxTextBelowTop) {
        Show(MaxText[i], false);
      }
    }
  }
  void UpgradesBars() {
    for (int n = 1; n <= cursors::kCount; ++n)
      if (Image* bar = UpgradesBar[n - 1]) bar->fillAmount = Track::Level(n) / kTopUpgradeLevel;
  }
  void PricesTexttext() {
    for (int n = 1; n <= cursors::kCount; ++n)
      if (TextLabel* t = upgradePriceTexts[n - 1]; t && Track::Price(n) >= 1000)
        t->text = UpgradePriceText(Track::Price(n));
  }
  void ButtonsImage() {
    for (int n = 1; n <= cursors::kCount; ++n) {
      Button* b = upgradeButtons[n - 1];
      if (!b) continue;
      const bool covered = MoneyScriptStatics::MoneyAmount >= static_cast<float>(Track::Price(n));
      b->interactable = covered;
      b->SetPicture(covered ? greenSprite : redSprite);
    }
  }
};
