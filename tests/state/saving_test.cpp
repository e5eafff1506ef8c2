// Saved progress through the menu scene's saving behaviour: the first-start state of an empty
// store, what is written every frame and what is not, the reload at each creation, and a round
// trip through the preferences file.
#include <unistd.h>

#include <filesystem>

#include "../menus/menu_fixture.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/SavedKeys.h"
#include "state/SavingScript.h"
#include "state/ScoresScriptStatics.h"
#include "state/ShopScriptStatics.h"
#include "state/StatsPanelStatics.h"

namespace {
using S = ShopScriptStatics;
using FR = FRUpgradesScriptStatics;
using HT = HTUpgradesStatics;
using L = LevelsScriptStatics;

int* const kBuy[9] = {&S::cur2BuyInt, &S::cur3BuyInt, &S::cur4BuyInt, &S::cur5BuyInt, &S::cur6BuyInt,
                      &S::cur7BuyInt, &S::cur8BuyInt, &S::cur9BuyInt, &S::cur10BuyInt};
int* const kUse[10] = {&S::cur1UseInt, &S::cur2UseInt, &S::cur3UseInt, &S::cur4UseInt, &S::cur5UseInt,
                       &S::cur6UseInt, &S::cur7UseInt, &S::cur8UseInt, &S::cur9UseInt, &S::cur10UseInt};
float* const kFR[10] = {&FR::cur1FR, &FR::cur2FR, &FR::cur3FR, &FR::cur4FR, &FR::cur5FR,
                        &FR::cur6FR, &FR::cur7FR, &FR::cur8FR, &FR::cur9FR, &FR::cur10FR};
int* const kFRPrice[10] = {&FR::cur1FRPrice, &FR::cur2FRPrice, &FR::cur3FRPrice, &FR::cur4FRPrice,
                           &FR::cur5FRPrice, &FR::cur6FRPrice, &FR::cur7FRPrice, &FR::cur8FRPrice,
                           &FR::cur9FRPrice, &FR::cur10FRPrice};
float* const kHT[10] = {&HT::cur1HT, &HT::cur2HT, &HT::cur3HT, &HT::cur4HT, &HT::cur5HT,
                        &HT::cur6HT, &HT::cur7HT, &HT::cur8HT, &HT::cur9HT, &HT::cur10HT};
int* const kHTPrice[10] = {&HT::cur1HTPrice, &HT::cur2HTPrice, &HT::cur3HTPrice, &HT::cur4HTPrice,
                           &HT::cur5HTPrice, &HT::cur6HTPrice, &HT::cur7HTPrice, &HT::cur8HTPrice,
                           &HT::cur9HTPrice, &HT::cur10HTPrice};

// Every saved variable set to a value no default has.
void Scramble() {
  for (auto* v : kBuy) *v = 7;
  for (auto* v : kUse) *v = 7;
  for (auto* v : kFR) *v = 7;
  for (auto* v : kFRPrice) *v = 7;
  for (auto* v : kHT) *v = 7;
  for (auto* v : kHTPrice) *v = 7;
  L::currentLevelFloat = L::nextLevelFloat = L::wantedKilledEnemiesNum = 7;
  MoneyScriptStatics::MoneyAmount = 7;
  StatsPanelStatics::gamesPlayed = StatsPanelStatics::totalLostsInt = 7;
  ScoresScriptStatics::highScoreFloat = ScoresScriptStatics::totalKillsNumber = 7;
  OptionsScriptStatics::AnalogControls = OptionsScriptStatics::firstInstall = 7;
}

class SavingTest : public MenuFixture {};
}  // namespace

TEST_F(SavingTest, AnEmptyStoreGivesTheFirstStartState) {
  loadSavedProgress = false;  // the scene's own saving behaviour loads
  Scramble();
  Load("Start Scene");
  Step();
  EXPECT_FLOAT_EQ(L::currentLevelFloat, 1);
  EXPECT_FLOAT_EQ(L::nextLevelFloat, 2);
  EXPECT_FLOAT_EQ(L::wantedKilledEnemiesNum, 2);
  EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 0);
  EXPECT_EQ(StatsPanelStatics::gamesPlayed, 0);
  EXPECT_EQ(StatsPanelStatics::totalLostsInt, 0);
  EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, 0);
  EXPECT_FLOAT_EQ(ScoresScriptStatics::totalKillsNumber, 0);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 0);
  EXPECT_EQ(OptionsScriptStatics::firstInstall, 0);
  for (auto* v : kBuy) EXPECT_EQ(*v, 0);
  EXPECT_EQ(S::cur1UseInt, 2) << "cursor 1 in use";
  for (int n = 1; n < 10; ++n) EXPECT_EQ(*kUse[n], 0) << n + 1;
  for (int n = 0; n < 10; ++n) {
    EXPECT_FLOAT_EQ(*kFR[n], 1);
    EXPECT_EQ(*kFRPrice[n], 250);
    EXPECT_FLOAT_EQ(*kHT[n], 1);
    EXPECT_EQ(*kHTPrice[n], 250);
  }
  EXPECT_TRUE(Shown("OptionsPanel"));
}

TEST_F(SavingTest, TheMenuWritesItsSixtyTwoKeysEveryFrameAndLeavesTheOthersToTheirOwners) {
  Enter("Start Scene");
  MoneyScriptStatics::MoneyAmount = 640;
  OptionsScriptStatics::AnalogControls = 1;
  OptionsScriptStatics::firstInstall = 1;
  S::cur7BuyInt = 2;
  S::cur1UseInt = 1;
  S::cur7UseInt = 2;
  FR::cur9FR = 4;
  FR::cur9FRPrice = 1000;
  HT::cur10HT = 5;
  HT::cur10HTPrice = -1;
  // Not the menu's to write.
  L::currentLevelFloat = 9;
  StatsPanelStatics::gamesPlayed = 9;
  ScoresScriptStatics::highScoreFloat = 9;
  Step();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MoneyAmountSave"), 640);
  EXPECT_EQ(PlayerPrefs::GetInt("AnalogControlsSave"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("firstInstallSave"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur7BuyIntSave"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur1UseIntSave"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur7UseIntSave"), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("cur9FRSave"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("cur9FRPriceSave"), 1000);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("cur10HTSave"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("cur10HTPriceSave"), -1);
  int written = 0;
  for (const auto& k : saved_keys::All()) written += PlayerPrefs::HasKey(k.key);
  EXPECT_EQ(written, 62);
  for (const char* key : {"currentLevelFloatSave", "nextLevelFloatSave", "wantedKilledEnemiesNumSave",
                          "PlayedGames", "TotalLosts", "highScore", "KillsNumber"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(SavingTest, EachLoadOfTheMenuReloadsEveryVariableFromTheStore) {
  Enter("Start Scene");
  ScoresScriptStatics::highScoreFloat = 500;  // never written outside an endless round
  S::cur4UseInt = 2;                          // written by the next frame...
  Step();
  S::cur4UseInt = 1;  // ...and changed after it
  loadSavedProgress = false;  // the scene's own saving behaviour reloads
  Load("Start Scene");
  Step();
  EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, 0);
  EXPECT_EQ(S::cur4UseInt, 2);
}

TEST_F(SavingTest, ProgressSurvivesACommitAndAFreshLoadOfTheFile) {
  char tmpl[] = "/tmp/arena-saving-XXXXXX";
  const std::filesystem::path dir = mkdtemp(tmpl);
  const std::string file = (dir / "prefs.txt").string();
  PlayerPrefs::ResetForTests();
  PlayerPrefs::Open(file);
  Enter("Start Scene");
  // Cursor 3 chosen (every use flag set), cursor 3 bought, one maxed and one raised upgrade.
  for (auto* v : kUse) *v = 1;
  S::cur3UseInt = 2;
  S::cur3BuyInt = 2;
  FR::cur4FR = 5;
  FR::cur4FRPrice = -1;
  HT::cur2HT = 3;
  HT::cur2HTPrice = 750;
  OptionsScriptStatics::AnalogControls = 1;
  MoneyScriptStatics::MoneyAmount = 1234.5f;
  Step();
  PlayerPrefs::Flush();

  PlayerPrefs::ResetForTests();
  Statics::ResetAll();
  Scramble();
  PlayerPrefs::Open(file);
  SavingScript::LoadSavedProgress();
  for (int n = 0; n < 10; ++n) EXPECT_EQ(*kUse[n], n == 2 ? 2 : 1) << n + 1;
  EXPECT_EQ(S::cur3BuyInt, 2);
  EXPECT_EQ(S::cur2BuyInt, 0);
  EXPECT_FLOAT_EQ(FR::cur4FR, 5);
  EXPECT_EQ(FR::cur4FRPrice, -1);
  EXPECT_FLOAT_EQ(HT::cur2HT, 3);
  EXPECT_EQ(HT::cur2HTPrice, 750);
  EXPECT_FLOAT_EQ(FR::cur1FR, 1);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 1);
  EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 1234.5f);
  PlayerPrefs::ResetForTests();
  std::filesystem::remove_all(dir);
}
