#include <gtest/gtest.h>

#include "platform/Statics.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/GameManagerStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/ShopScriptStatics.h"
#include "state/StateRegistry.h"

namespace {

double AsNumber(const Statics::Entry& e) {
  return std::visit(
      [](auto* p) -> double {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, std::string>)
          return -999;
        else
          return static_cast<double>(*p);
      },
      e.ref);
}

TEST(GameStatics, EveryVariableIsListedOnceWithItsProgramStartValue) {
  RegisterGameStatics();
  RegisterGameStatics();
  Statics::ResetAll();
  // 8+8 timings, 2+1 outcome, 2 power-ups, 2+2 health, 6 levels, 2 money, 3 scores, 2 adverts,
  // 5 round panels, 8 menu flags, 2 options, 1 music switch, 2 stats, 1 splash, 19 shop, 20+20
  // upgrades.
  int ours = 0;
  for (const auto& e : Statics::All()) {
    int same = 0;
    for (const auto& o : Statics::All()) same += (o.owner == e.owner && o.name == e.name);
    EXPECT_EQ(same, 1) << e.owner << "." << e.name;
    ++ours;
  }
  EXPECT_GE(ours, 116);

  struct Case {
    const char* owner;
    const char* name;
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
  for (const auto& c : cases) {
    const Statics::Entry* e = Statics::Find(c.owner, c.name);
    ASSERT_NE(e, nullptr) << c.owner << "." << c.name;
    EXPECT_DOUBLE_EQ(AsNumber(*e), c.value) << c.owner << "." << c.name;
  }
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
  EXPECT_FALSE(PlayerScriptEMStatics::playerKilled);
  Statics::ResetAll();
  EXPECT_FLOAT_EQ(GameManagerStatics::runningEnemyRate, 1.8f);
  EXPECT_EQ(ShopScriptStatics::cur1UseInt, 2);
  EXPECT_EQ(HTUpgradesStatics::cur3HTPrice, 250);
  EXPECT_EQ(MoneyScriptStatics::currentMoneyString, "");
  EXPECT_FALSE(PlayerScriptStatics::playerKilled);
}

}  // namespace
