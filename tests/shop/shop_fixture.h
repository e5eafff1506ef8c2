// Scene tests of the shop on the real "Start Scene": saved progress written to the store first (as
// a crafted preferences file would hold it), the menu entered as a returning player and the shop
// opened with its button.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../menus/menu_fixture.h"
#include "platform/Prefs.h"
#include "platform/Render.h"
#include "shop/ShopMovement.h"
#include "state/Cursors.h"
#include "state/MoneyScriptStatics.h"

class ShopFixture : public MenuFixture {
 protected:
  // Enters the menu with `money` and the saved keys given, opens the shop and runs a frame.
  void OpenShop(float money, const std::vector<std::pair<std::string, float>>& saved = {}) {
    PlayerPrefs::SetInt("firstInstallSave", 1);
    PlayerPrefs::SetFloat("MoneyAmountSave", money);
    for (const auto& [key, value] : saved) {
      // The level keys hold floats, every other key here an int.
      const bool isFloat = key.find("FRSave") != std::string::npos || key.find("HTSave") != std::string::npos;
      if (isFloat) PlayerPrefs::SetFloat(key, value);
      else PlayerPrefs::SetInt(key, static_cast<int>(value));
    }
    Enter("Start Scene");
    ASSERT_TRUE(Click("ShopButton"));
    Step();
  }
  static float Money() { return MoneyScriptStatics::MoneyAmount; }

  Button* ButtonOf(const std::string& object) { return On<Button>(object); }
  bool Green(const std::string& object) {
    Button* b = ButtonOf(object);
    return b && b->interactable && b->picture == Pictures::Find("button_green") &&
           b->Object().GetComponent<Image>()->picture == b->picture;
  }
  bool Red(const std::string& object) {
    Button* b = ButtonOf(object);
    return b && !b->interactable && b->picture == Pictures::Find("button_red");
  }
  float Fill(const std::string& object) {
    Image* img = On<Image>(object);
    return img ? img->fillAmount : -1;
  }

  ShopMovement* Pages() { return On<ShopMovement>("ShopManager"); }
  // Steps until no slide runs (the next button, or on the last page the back one, answers again).
  void FinishSlide() {
    for (int i = 0; i < 60; ++i) {
      Step();
      const ShopMovement* m = Pages();
      if (m->nextButton->interactable && m->backButton->interactable) return;
    }
    FAIL() << "the slide never ended";
  }
};
