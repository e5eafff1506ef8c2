/*
 * Checks the registry of game-wide variables and the table of saved keys, which are built from the
 * same rows. RegisterGameStatics fills the registry with entries that hold an owner, a name and a
 * typed pointer to the live variable, and Statics::ResetAll puts the program-start values back
 * through them. The variables are global to the process, so a test registers them first and resets
 * them before it relies on a start value. The last test follows the saved keys back to registered
 * variables by address and checks how they are grouped and ordered.
 */
#include <gtest/gtest.h>

#include "platform/Statics.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/GameManagerStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/SavedKeys.h"
#include "state/ShopScriptStatics.h"
#include "state/StateRegistry.h"

namespace {

// Brings entries of different types to one type for comparison: a bool becomes 0 or 1, and a float
// widens exactly. A string gives -999, which no case below expects, so listing a string variable
// there by mistake fails.
double AsNumber(const Statics::Entry& e) {
  return std::visit(
      [](auto* p) -> double {
        using T = std::remove_pointer_t<decltype(p)>;
        // Has to be if constexpr: the cast to double does not compile for a string, so that branch
        // must be discarded for it.
        if constexpr (std::is_same_v<T, std::string>) return -999;
        else return static_cast<double>(*p);
      },
      e.ref);
}

TEST(GameStatics, EveryVariableIsListedOnceWithItsProgramStartValue) {
  RegisterGameStatics();
  // The second call must add nothing; if it did, the count of entries with the same owner and name
  // would come out as 2 below.
  RegisterGameStatics();
  Statics::ResetAll();
  // 8+8 timings, 2+1 outcome, 2 power-ups, 2+2 health, 6 levels, 2 money, 3 scores, 2 adverts,
  // 5 round panels, 8 menu flags, 2 options, 1 music switch, 2 stats, 1 splash, 19 shop, 20+20
  // upgrades.
  int ours = 0;
  for (const auto& e : Statics::All()) {
    int same = 0;
    // The entry also meets itself in this inner loop, so 1 means unique.
    for (const auto& o : Statics::All()) same += (o.owner == e.owner && o.name == e.name);
    EXPECT_EQ(same, 1) << e.owner << "." << e.name;
    ++ours;
  }
  // The groups listed above add up to 116. This is a lower bound, so further registered variables
  // do not break the test.
  EXPECT_GE(ours, 116);

  // clang-format off
  struct Case {
    const char* owner;
    const char* name;
    // Float start values are written with an f suffix, as in 1.8f: the variable holds the float
    // nearest to 1.8, and widened to double that differs from the double 1.8 by more than
    // EXPECT_DOUBLE_EQ allows.
    double value;
  } cases[] = {
      {"GameManager", "runningEnemyRate", 1.8f},   {"GameManager", "shootingEnemyRate", 15},
      {"GameManager", "firirngEnemyRate", 30},     {"GameManager", "suisideEnemyRate", 45},
      {"GameManager", "runningEnemyTime", 1.8f},   {"GameManager", "shootingEnemyTime", 15},
      {"GameManager", "firingEnemyTime", 30},      {"GameManager", "suisideEnemyTime", 45},
      {"GameManagerEM", "runningEnemyRate", 0},    {"GameManagerEM", "suisideEnemyTime", 0},
      {"PlayerScript", "playerKilled", 0},         {"PlayerScriptEM", "playerKilled", 0},
      {"HealthScriptEM", "currentHelth", 0},       {"LevelsScript", "wantedKilledEnemiesNum", 0},
      {"ScoresScript", "totalKillsNumber", 0},     {"AdsManager", "nextAdShowTime", 0},
      {"MainSceneCanvas", "wonPanelIsTrue", 0},    {"StartSceneCanvas", "CareerModeIsOn", 0},
      {"OptionsScript", "AnalogControls", 0},      {"MusicScript", "musicFloat", 1},
      {"StatsPanel", "totalLostsInt", 0},          {"CompanyNameScript", "companyPanelWasTrue", 0},
      {"ShopScript", "cur1UseInt", 2},             {"ShopScript", "cur10UseInt", 0},
      {"ShopScript", "cur2BuyInt", 0},             {"ShopScript", "cur10BuyInt", 0},
      {"FRUpgradesScript", "cur1FR", 1},           {"FRUpgradesScript", "cur10FRPrice", 250},
      {"HTUpgrades", "cur7HT", 1},                 {"HTUpgrades", "cur10HTPrice", 250},
      {"PowerUps", "freezingBool", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Statics::Entry* e = Statics::Find(c.owner, c.name);
    ASSERT_NE(e, nullptr) << c.owner << "." << c.name;
    EXPECT_DOUBLE_EQ(AsNumber(*e), c.value) << c.owner << "." << c.name;
  }
  // Cursor 1 has a use flag but no buy flag, which is why the shop has 19 variables: 9 buy and 10
  // use.
  EXPECT_EQ(Statics::Find("ShopScript", "cur1BuyInt"), nullptr);
  ASSERT_NE(Statics::Find("MoneyScript", "currentMoneyString"), nullptr);
}

TEST(GameStatics, ResetRestoresAndTwinsAreDistinct) {
  RegisterGameStatics();
  GameManagerStatics::runningEnemyRate = 0.5f;
  ShopScriptStatics::cur1UseInt = 1;
  HTUpgradesStatics::cur3HTPrice = -1;
  MoneyScriptStatics::currentMoneyString = "1.00K";
  PlayerScriptStatics::playerKilled = true;
  // Two owners have a variable of this name; setting one must leave the other at its start value.
  EXPECT_FALSE(PlayerScriptEMStatics::playerKilled);
  Statics::ResetAll();
  EXPECT_FLOAT_EQ(GameManagerStatics::runningEnemyRate, 1.8f);
  EXPECT_EQ(ShopScriptStatics::cur1UseInt, 2);
  EXPECT_EQ(HTUpgradesStatics::cur3HTPrice, 250);
  EXPECT_EQ(MoneyScriptStatics::currentMoneyString, "");
  EXPECT_FALSE(PlayerScriptStatics::playerKilled);
}

// The saved keys are made from the same rows as the registry: each key mirrors a registered
// variable, and the saving behaviour's groups come out whole and in the order of the rows.
TEST(GameStatics, TheSavedKeysAreMadeFromTheSameRowsInTheirGroups) {
  RegisterGameStatics();
  // The sum of the group sizes below: 10 + 9 + 10 + 20 + 20. A new saved key changes this number
  // and its group's size.
  EXPECT_EQ(saved_keys::All().size(), 69u);
  for (const SavedKey& k : saved_keys::All()) {
    SCOPED_TRACE(k.key);
    bool registered = false;
    for (const auto& e : Statics::All()) {
      // get_if gives null when the entry holds another type, so an address is compared only with
      // one of its own type.
      const int* const* i = std::get_if<int*>(&e.ref);
      float* const* f = std::get_if<float*>(&e.ref);
      registered = registered || (i && *i == k.intVar) || (f && *f == k.floatVar);
    }
    EXPECT_TRUE(registered);
    // Compares addresses, so Find must return the table's own row; if two rows shared a key, at
    // least one of them would fail here.
    EXPECT_EQ(saved_keys::Find(k.key), &k);
  }
  struct Group {
    SaveGroup group;
    size_t size;
    const char* first;
    const char* last;
    // The default of the group's first key, the value its variable takes when the store lacks that
    // key.
    float firstMissing;
  } groups[] = {
      // Reads have no effect on each other, so this group follows the owners' order.
      {SaveGroup::kOthers, 10, "currentLevelFloatSave", "TotalLosts", 1},
      {SaveGroup::kBuying, 9, "Cur2BuyIntSave", "Cur10BuyIntSave", 0},
      {SaveGroup::kUsing, 10, "Cur1UseIntSave", "Cur10UseIntSave", 2},
      {SaveGroup::kFireRate, 20, "cur1FRSave", "cur10FRPriceSave", 1},
      {SaveGroup::kHealth, 20, "cur1HTSave", "cur10HTPriceSave", 1},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.first);
    auto keys = saved_keys::Group(g.group);
    // Stops the test on a wrong size, because front and back of an empty group would be undefined.
    ASSERT_EQ(keys.size(), g.size);
    EXPECT_STREQ(keys.front().key, g.first);
    EXPECT_STREQ(keys.back().key, g.last);
    EXPECT_EQ(keys.front().defaultValue, g.firstMissing);
    for (const SavedKey& k : keys) EXPECT_EQ(k.group, g.group) << k.key;
  }
  // Levels before prices within an upgrade track, and the two keys whose type differs from their
  // neighbours'.
  EXPECT_STREQ(saved_keys::Group(SaveGroup::kFireRate)[10].key, "cur1FRPriceSave");
  // Indexes 0 to 9 are the ten levels, so index 10 is cursor 1's price, with its default of 250.
  EXPECT_EQ(saved_keys::Group(SaveGroup::kHealth)[10].defaultValue, 250);
  EXPECT_TRUE(saved_keys::Find("PlayedGames")->IsInt());
  EXPECT_FALSE(saved_keys::Find("KillsNumber")->IsInt());
  // A registered variable that has no saved key under its name, so the lookup gives null.
  EXPECT_EQ(saved_keys::Find("musicFloat"), nullptr);
}

}  // namespace
