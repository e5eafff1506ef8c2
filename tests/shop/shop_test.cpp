// The cursor shop on the real "Start Scene": prices and buy buttons against the money, buying,
// choosing the cursor in use, the refusals of a second press in the same frame, and the ship a
// round then flies.
#include <string>

#include "platform/Audio.h"
#include "platform/Format.h"
#include "play/PlayerScript.h"
#include "shop/ShopScript.h"
#include "shop/UpgradeTracks.h"
#include "shop_fixture.h"
#include "state/HealthScriptStatics.h"
#include "state/SavedKeys.h"

namespace {

class ShopTest : public ShopFixture {};

std::string N(int n) { return std::to_string(n); }

struct PriceCase {
  int cursor;
  int price;
  const char* caption;
};
const PriceCase kPrices[] = {
    {2, 1000, "Buy  1.00K"},     {3, 5000, "Buy  5.00K"},     {4, 10000, "Buy  10.00K"},
    {5, 20000, "Buy  20.00K"},   {6, 50000, "Buy  50.00K"},   {7, 100000, "Buy  100.00K"},
    {8, 200000, "Buy  200.00K"}, {9, 500000, "Buy  500.00K"}, {10, 1000000, "Buy  1.00M"},
};

}  // namespace

TEST_F(ShopTest, AFreshInstallShowsCursorOneInUseAndNineRedBuyButtons) {
  OpenShop(0);
  EXPECT_TRUE(Shown("ShopPanelObjects"));
  EXPECT_EQ(Text("ShopMoneyText"), "0");
  EXPECT_TRUE(Shown("UseCursor1Button"));
  EXPECT_EQ(Text("UseCursor1Button Text"), "Using");
  EXPECT_FALSE(ButtonOf("UseCursor1Button")->interactable);
  for (int n = 2; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(Shown("BuyCursor" + N(n) + "Button"));
    EXPECT_TRUE(Red("BuyCursor" + N(n) + "Button"));
    EXPECT_FALSE(Shown("UseCursor" + N(n) + "Button"));
  }
  // Each track shows only cursor 1's slot, at "250" with its bar at a fifth; with no money it is red.
  for (const char* track : {"FR", "HT"}) {
    SCOPED_TRACE(track);
    const std::string slot = std::string("Cur1") + track;
    EXPECT_TRUE(Shown(slot + "Button"));
    EXPECT_EQ(Text(slot + "Price"), "250");
    EXPECT_FLOAT_EQ(Fill(slot + "BarFill"), 0.2f);
    EXPECT_TRUE(Red(slot + "Button"));
    EXPECT_FALSE(Shown(slot + "Max"));
    for (int n = 2; n <= 10; ++n) EXPECT_FALSE(Shown("Cur" + N(n) + track + "Button")) << n;
  }
}

// Every ship is made from its one row: its page, its routines by name and its saved keys, each
// reaching that ship's own statics.
TEST_F(ShopTest, EveryShipHasItsPageRoutinesAndKeysMadeFromItsNumber) {
  OpenShop(0);
  for (int n = 1; n <= cursors::kCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Text("ShopPageNumber" + N(n)), N(n) + " / " + N(cursors::kCount));
    EXPECT_EQ(RoutineName(&ShopScript::Use, n), "UseCursor" + N(n));
    EXPECT_STREQ(FRUpgradesScript::kRoutines.NameOf(&FRUpgradesScript::UpgradeStep, n), ("Cur" + N(n) + "FR").c_str());
    EXPECT_STREQ(HTUpgrades::kRoutines.NameOf(&HTUpgrades::UpgradeStep, n), ("Cur" + N(n) + "HT").c_str());
    struct Key {
      std::string key;
      const void* var;
    };
    for (const Key& k :
         {Key{"Cur" + N(n) + "UseIntSave", &cursors::UseInt(n)}, Key{"cur" + N(n) + "FRSave", &cursors::FR(n)},
          Key{"cur" + N(n) + "FRPriceSave", &cursors::FRPrice(n)}, Key{"cur" + N(n) + "HTSave", &cursors::HT(n)},
          Key{"cur" + N(n) + "HTPriceSave", &cursors::HTPrice(n)}}) {
      const SavedKey* saved = saved_keys::Find(k.key.c_str());
      ASSERT_NE(saved, nullptr) << k.key;
      EXPECT_EQ(saved->IsInt() ? static_cast<const void*>(saved->intVar) : saved->floatVar, k.var) << k.key;
    }
    const SavedKey* buy = saved_keys::Find(("Cur" + N(n) + "BuyIntSave").c_str());
    if (n == 1) {
      EXPECT_EQ(buy, nullptr) << "the first ship is owned from the start";
      EXPECT_FALSE(Shown("BuyCursor1Button"));
      continue;
    }
    EXPECT_EQ(RoutineName(&ShopScript::Buy, n), "BuyCursor" + N(n));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->intVar, cursors::BuyInt(n));
  }
}

TEST_F(ShopTest, EveryBuyButtonShowsItsPriceAndTurnsGreenExactlyWhenTheMoneyCoversIt) {
  for (const PriceCase& c : kPrices) {
    SCOPED_TRACE(c.cursor);
    EXPECT_EQ(ShopScript::PriceOf(c.cursor), c.price);
    const std::string buy = "BuyCursor" + N(c.cursor) + "Button";
    OpenShop(static_cast<float>(c.price - 1));
    EXPECT_EQ(Text(buy + " Text"), c.caption);
    EXPECT_TRUE(Red(buy));
    EXPECT_FALSE(Press("BuyCursor" + N(c.cursor)));
    MoneyScriptStatics::MoneyAmount = static_cast<float>(c.price);
    Step();
    EXPECT_TRUE(Green(buy));
    // The cheaper ones are green too, the dearer ones red.
    for (const PriceCase& other : kPrices)
      EXPECT_EQ(Green("BuyCursor" + N(other.cursor) + "Button"), other.price <= c.price) << other.cursor;
  }
}

TEST_F(ShopTest, BuyingWithExactlyThePriceLeavesNothingShowsUseAndKeepsCursorOneInUse) {
  OpenShop(1000);
  const int bursts = On<ParticleEffect>("ShopBuyEffect1")->plays + On<ParticleEffect>("ShopBuyEffect2")->plays;
  const int clicks = Audio::PlayCount("button_click");
  ASSERT_TRUE(Click("NextButton"));  // to cursor 2's page, where a tap reaches its buttons
  FinishSlide();
  ASSERT_TRUE(Click("BuyCursor2"));
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(ShopScriptStatics::cur2BuyInt, 2);
  EXPECT_EQ(On<ParticleEffect>("ShopBuyEffect1")->plays + On<ParticleEffect>("ShopBuyEffect2")->plays, bursts + 2);
  EXPECT_EQ(Audio::PlayCount("button_click"), clicks) << "buying plays the bursts, not the click";
  EXPECT_TRUE(Shown("BuyCursor2FRLockedHint"));
  Step();
  EXPECT_FALSE(Shown("BuyCursor2Button"));
  EXPECT_FALSE(Shown("BuyCursor2FRLockedHint")) << "the slots' place holders go with the buy button";
  EXPECT_TRUE(Shown("Cur2FRButton"));
  EXPECT_TRUE(Shown("UseCursor2Button"));
  EXPECT_EQ(Text("UseCursor2Button Text"), "Use");
  EXPECT_EQ(ShopScriptStatics::cur1UseInt, 2);
  EXPECT_EQ(Text("UseCursor1Button Text"), "Using");

  ASSERT_TRUE(Click("UseCursor2"));
  EXPECT_EQ(Audio::PlayCount("button_click"), clicks + 1);
  Step();
  EXPECT_EQ(ShopScriptStatics::cur2UseInt, 2);
  EXPECT_EQ(ShopScriptStatics::cur1UseInt, 1);
  EXPECT_EQ(Text("UseCursor2Button Text"), "Using");
  EXPECT_FALSE(ButtonOf("UseCursor2Button")->interactable);
  EXPECT_EQ(Text("UseCursor1Button Text"), "Use");
  EXPECT_TRUE(ButtonOf("UseCursor1Button")->interactable);
  // Nothing shows a bought cursor's buy button again, whatever the money.
  MoneyScriptStatics::MoneyAmount = 1e6f;
  Steps(3);
  EXPECT_FALSE(Shown("BuyCursor2Button"));
}

TEST_F(ShopTest, ChoosingACursorPutsEveryOtherOneOutOfUseWithoutShowingUnboughtOnes) {
  OpenShop(0, {{"Cur5BuyIntSave", 2}});
  ASSERT_TRUE(Press("UseCursor5"));
  Step();
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(cursors::UseInt(n), n == 5 ? 2 : 1);
    EXPECT_EQ(Shown("UseCursor" + N(n) + "Button"), n == 1 || n == 5);
  }
  EXPECT_EQ(Text("UseCursor5Button Text"), "Using");
  EXPECT_EQ(Text("UseCursor1Button Text"), "Use");
}

// Two presses that reach the routine before the next refresh (two fingers, a touch and the mouse
// event made from it, a double click in one frame) pay once.
TEST_F(ShopTest, ASecondBuyInTheSameFrameIsRefused) {
  struct Case {
    float money;
    float left;
  };
  for (const Case c : {Case{1000, 0}, Case{1500, 500}, Case{2000, 1000}}) {
    SCOPED_TRACE(c.money);
    OpenShop(c.money, {{"Cur2BuyIntSave", 0}});
    ASSERT_TRUE(Press("BuyCursor2"));
    EXPECT_TRUE(Press("BuyCursor2")) << "the button still answers until the refresh";
    EXPECT_EQ(Money(), c.left);
    EXPECT_EQ(ShopScriptStatics::cur2BuyInt, 2);
    Step();
    EXPECT_GE(Money(), 0);
  }
  // Money short of the price: the routine itself refuses, even reached past the red button.
  OpenShop(999, {{"Cur2BuyIntSave", 0}});
  On<ShopScript>("ShopManager")->Buy(2);
  EXPECT_EQ(Money(), 999);
  EXPECT_EQ(ShopScriptStatics::cur2BuyInt, 0);
}

TEST_F(ShopTest, ARoundAfterTheShopFliesTheChosenShipWithItsLevels) {
  OpenShop(200000);
  ASSERT_TRUE(Press("BuyCursor7"));
  Step();
  ASSERT_TRUE(Press("UseCursor7"));
  for (int i = 0; i < 2; ++i, Step()) ASSERT_TRUE(Press("Cur7FR"));
  for (int i = 0; i < 3; ++i, Step()) ASSERT_TRUE(Press("Cur7HT"));
  EXPECT_EQ(cursors::FR(7), 3);
  EXPECT_EQ(cursors::HT(7), 4);
  ASSERT_TRUE(Press("StartSceneCanvas.BackButton"));
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_GT(StepUntilLoaded(), 0);
  ASSERT_EQ(scene().Name(), "Level01");
  StepPhysics();  // the ship puts on its skin every physics step
  auto* ship = Get<PlayerScript>("Player");
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->playerSkin->picture, Pictures::Find("cursor7"));
  EXPECT_EQ(ship->fireRate, 5) << "fire-rate level 3";
  EXPECT_EQ(HealthScriptStatics::startingHealth, 70) << "health level 4";
  EXPECT_EQ(HealthScriptStatics::currentHelth, 70);
}
