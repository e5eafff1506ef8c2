// The two upgrade tracks on the real "Start Scene", one table of cases run on both: the price
// steps and their labels, the level bar, the top level, what a step touches, the slots of bought
// cursors, and the refusal of a second press in the same frame.
#include <string>

#include "shop/UpgradeTracks.h"
#include "shop_fixture.h"

namespace {

struct Track {
  const char* key;  // "FR" or "HT"
  float& (*level)(int);
  int& (*price)(int);
};
const Track kTracks[] = {{"FR", &cursors::FR, &cursors::FRPrice}, {"HT", &cursors::HT, &cursors::HTPrice}};

class UpgradesTest : public ShopFixture {
 protected:
  static std::string Slot(const Track& t, int n) { return "Cur" + std::to_string(n) + t.key; }
  // The saved level and price of cursor n on track t, as the store's keys name them.
  static std::vector<std::pair<std::string, float>> Saved(const Track& t, int n, float level, int price) {
    const std::string k = "cur" + std::to_string(n) + t.key;
    return {{k + "Save", level}, {k + "PriceSave", static_cast<float>(price)}};
  }
};

}  // namespace

TEST_F(UpgradesTest, EachStepCostsItsPriceAndTheLabelsFollowToTheTop) {
  struct Step {
    float level;
    const char* label;
    float fill;
    int nextPrice;
  };
  const Step steps[] = {{1, "250", 0.2f, 500}, {2, "500", 0.4f, 750}, {3, "750", 0.6f, 1000}, {4, "1K", 0.8f, 1250}};
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.key);
    OpenShop(2500, Saved(t, 1, 1, 250));
    for (const Step& s : steps) {
      SCOPED_TRACE(s.level);
      EXPECT_EQ(Text(Slot(t, 1) + "Price"), s.label);
      EXPECT_FLOAT_EQ(Fill(Slot(t, 1) + "BarFill"), s.fill);
      EXPECT_TRUE(Green(Slot(t, 1) + "Button"));
      const float before = Money();
      ASSERT_TRUE(Click(Slot(t, 1)));
      EXPECT_EQ(Money(), before - static_cast<float>(t.price(1) == -1 ? 0 : s.nextPrice - 250));
      EXPECT_EQ(t.level(1), s.level + 1);
      EXPECT_EQ(t.price(1), s.nextPrice);
      ShopFixture::Step();
    }
    // The top: 2500 spent to the last coin; the max label replaces price and bar, the button stops
    // answering, and the price saved is -1.
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Shown(Slot(t, 1) + "Max"));
    EXPECT_FALSE(Shown(Slot(t, 1) + "Price"));
    EXPECT_FALSE(Shown(Slot(t, 1) + "Bar"));
    EXPECT_FALSE(ButtonOf(Slot(t, 1) + "Button")->enabled);
    EXPECT_EQ(t.price(1), -1);
    ShopFixture::Step();
    EXPECT_EQ(PlayerPrefs::GetInt("cur1" + std::string(t.key) + "PriceSave"), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("cur1" + std::string(t.key) + "Save"), 5);
    MoneyScriptStatics::MoneyAmount = 1e6f;
    EXPECT_FALSE(Click(Slot(t, 1)));
    EXPECT_EQ(t.level(1), 5);
  }
}

TEST_F(UpgradesTest, ExactlyThePriceIsEnoughAndOneShortIsNot) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.key);
    OpenShop(249, Saved(t, 1, 1, 250));
    EXPECT_TRUE(Red(Slot(t, 1) + "Button"));
    EXPECT_FALSE(Click(Slot(t, 1)));
    MoneyScriptStatics::MoneyAmount = 250;
    ShopFixture::Step();
    ASSERT_TRUE(Click(Slot(t, 1)));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(t.level(1), 2);
  }
}

TEST_F(UpgradesTest, AStepOnOneSlotChangesOnlyThatSlotAndTheMoney) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.key);
    OpenShop(1000, {{"Cur7BuyIntSave", 2}});
    ASSERT_TRUE(Press(Slot(t, 7)));
    for (const Track& other : kTracks)
      for (int n = 1; n <= 10; ++n) {
        const bool stepped = &other == &t && n == 7;
        EXPECT_EQ(other.level(n), stepped ? 2 : 1) << other.key << n;
        EXPECT_EQ(other.price(n), stepped ? 500 : 250) << other.key << n;
      }
    EXPECT_EQ(Money(), 750);
    // Back to level 1 for the other track's turn.
    t.level(7) = 1;
    t.price(7) = 250;
  }
}

TEST_F(UpgradesTest, BuyingACursorShowsItsSlotOnBothTracksTheNextFrame) {
  OpenShop(10000);
  for (const Track& t : kTracks) EXPECT_FALSE(Shown(Slot(t, 4) + "Button"));
  ASSERT_TRUE(Press("BuyCursor4"));
  ShopFixture::Step();
  for (const Track& t : kTracks) {
    EXPECT_TRUE(Shown(Slot(t, 4) + "Button")) << t.key;
    EXPECT_EQ(Text(Slot(t, 4) + "Price"), "250") << t.key;
    EXPECT_FALSE(Shown(Slot(t, 3) + "Button")) << t.key;
  }
}

TEST_F(UpgradesTest, ASecondStepInTheSameFrameIsRefusedWhenTheMoneyNoLongerCoversIt) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.key);
    OpenShop(300, Saved(t, 1, 1, 250));
    ASSERT_TRUE(Press(Slot(t, 1)));
    EXPECT_TRUE(Press(Slot(t, 1))) << "the button still answers until the refresh";
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(t.level(1), 2);
    EXPECT_EQ(t.price(1), 500);
    // At the top the step is refused however much money there is, also before the refresh.
    OpenShop(5000, Saved(t, 1, 4, 1000));
    ASSERT_TRUE(Press(Slot(t, 1)));
    EXPECT_TRUE(Press(Slot(t, 1)));
    EXPECT_EQ(Money(), 4000);
    EXPECT_EQ(t.level(1), 5);
  }
}

TEST_F(UpgradesTest, OnlyTheHealthTrackHidesAStrayMaxLabelBelowTheTop) {
  OpenShop(0);
  for (const Track& t : kTracks) Any(Slot(t, 1) + "Max")->SetActive(true);
  ShopFixture::Step();
  EXPECT_TRUE(Shown("Cur1FRMax"));
  EXPECT_FALSE(Shown("Cur1HTMax"));
}
