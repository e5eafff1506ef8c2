// Saved progress across real restarts of the program: one preferences file, several runs of the
// arena binary, each read back through its state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/Program.h"
#include "platform/Prefs.h"

namespace {

using program::Field;
using program::Number;
using program::ReadAll;
using program::Top;

class ProgramRestartTest : public program::HeadlessRuns {};

}  // namespace

TEST_F(ProgramRestartTest, ProgressAndSettingsSurviveQuittingAndStartingAgain) {
  // A store from earlier runs: three levels in, money and statistics, cursor 3 bought and in use
  // and two upgrades bought. The test needs no level won in its own run.
  PlayerPrefs::ResetForTests();
  PlayerPrefs::Open(Path("prefs.txt"));
  PlayerPrefs::SetFloat("currentLevelFloatSave", 3);
  PlayerPrefs::SetFloat("nextLevelFloatSave", 4);
  PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", 8);
  PlayerPrefs::SetFloat("MoneyAmountSave", 120);
  PlayerPrefs::SetInt("PlayedGames", 4);
  PlayerPrefs::SetInt("TotalLosts", 1);
  PlayerPrefs::SetInt("Cur3BuyIntSave", 2);
  PlayerPrefs::SetInt("Cur1UseIntSave", 1);
  PlayerPrefs::SetInt("Cur3UseIntSave", 2);
  PlayerPrefs::SetFloat("cur3FRSave", 5);
  PlayerPrefs::SetInt("cur3FRPriceSave", -1);
  PlayerPrefs::SetFloat("cur3HTSave", 2);
  PlayerPrefs::SetInt("cur3HTPriceSave", 500);
  PlayerPrefs::Flush();
  PlayerPrefs::ResetForTests();

  // A career round played by the built-in player (a level won or not), then quit from the pause
  // panel (a loss by the rules).
  Write("round.txt", "12 click PauseButton\n12.2 click MainSceneCanvas.ExitButton\n");
  const std::string round = Run("round", "--scene Level01 --autoplay --frames 4000 --input " + Path("round.txt"));
  EXPECT_EQ(Top(round, "scene"), "\"Level01\"");
  EXPECT_NEAR(std::atof(Top(round, "frames").c_str()), 12.2 * 60, 2) << "the exit button ended the run";
  const double level = Number(round, "LevelsScript", "currentLevelFloat");
  const double target = Number(round, "LevelsScript", "wantedKilledEnemiesNum");
  const double money = Number(round, "MoneyScript", "MoneyAmount");
  const double played = Number(round, "StatsPanel", "gamesPlayed");
  const double losts = Number(round, "StatsPanel", "totalLostsInt");
  ASSERT_GE(level, 3) << "the round started from the saved level";
  // The target rises at a win, the level at the won panel's button.
  EXPECT_TRUE(target == 3 * (level - 1) + 2 || target == 3 * level + 2) << target;
  EXPECT_GE(money, 120);
  EXPECT_GE(played, 5) << "every round scene entered counts";
  EXPECT_GE(losts, 2) << "the exit counts as a loss";
  EXPECT_EQ(Number(round, "ShopScript", "cur3UseInt"), 2) << "the round ran with the saved cursor";

  // A start as a player makes it: the splash (3.7 s), then the menu with the first-run options;
  // the second scheme, exit.
  Write("menu.txt", "4.5 click SecondControllsFunction\n5 click ExitButton\n");
  const std::string menu = Run("menu", "--frames 6000 --input " + Path("menu.txt"));
  EXPECT_EQ(Top(menu, "scene"), "\"Start Scene\"");
  EXPECT_NEAR(std::atof(Top(menu, "frames").c_str()), 5 * 60, 2) << "the exit button ended the run";
  EXPECT_EQ(Number(menu, "LevelsScript", "currentLevelFloat"), level);

  // And once more: everything saved is back, the career's spawn timings are not.
  const std::string again = Run("again", "--scene \"Start Scene\" --frames 30");
  EXPECT_EQ(Number(again, "LevelsScript", "currentLevelFloat"), level);
  EXPECT_EQ(Number(again, "LevelsScript", "nextLevelFloat"), level + 1);
  EXPECT_EQ(Number(again, "LevelsScript", "wantedKilledEnemiesNum"), target);
  EXPECT_FLOAT_EQ(Number(again, "MoneyScript", "MoneyAmount"), money);
  EXPECT_EQ(Number(again, "StatsPanel", "gamesPlayed"), played);
  EXPECT_EQ(Number(again, "StatsPanel", "totalLostsInt"), losts);
  EXPECT_EQ(Number(again, "OptionsScript", "AnalogControls"), 1);
  EXPECT_EQ(Number(again, "OptionsScript", "firstInstall"), 1);
  EXPECT_EQ(Field(again, "active", "OptionsPanel"), "false") << "no forced options panel any more";
  EXPECT_EQ(Field(again, "texts", "LevelText"), "\"Level : " + std::to_string(static_cast<int>(level)) + "\"");
  EXPECT_EQ(Number(again, "ShopScript", "cur3BuyInt"), 2);
  EXPECT_EQ(Number(again, "ShopScript", "cur1UseInt"), 1);
  EXPECT_EQ(Number(again, "ShopScript", "cur3UseInt"), 2);
  EXPECT_EQ(Number(again, "FRUpgradesScript", "cur3FR"), 5);
  EXPECT_EQ(Number(again, "FRUpgradesScript", "cur3FRPrice"), -1);
  EXPECT_EQ(Number(again, "HTUpgrades", "cur3HT"), 2);
  EXPECT_EQ(Number(again, "HTUpgrades", "cur3HTPrice"), 500);
  EXPECT_FLOAT_EQ(Number(again, "GameManager", "runningEnemyRate"), 1.8f);
  EXPECT_FLOAT_EQ(Number(again, "GameManager", "suisideEnemyRate"), 45);
  EXPECT_EQ(Number(again, "ScoresScript", "highScoreFloat"), 0) << "a career round sets no record";
}

TEST_F(ProgramRestartTest, TheEndlessHighScoreIsKeptAcrossRestartsAndACareerRoundNeverWritesIt) {
  // An endless round of the extreme difficulty, played by the built-in player.
  Write("endless.txt", "0 click EndlessModeButton\n0.1 click ExtremeButton\n");
  const std::string endless =
      Run("endless", "--scene \"Start Scene\" --autoplay --frames 2400 --input " + Path("endless.txt"));
  ASSERT_EQ(Top(endless, "scene"), "\"EndlessMode\"");
  const double best = Number(endless, "ScoresScript", "highScoreFloat");
  ASSERT_GT(best, 0);
  EXPECT_GE(best, Number(endless, "ScoresScript", "scoreFloat"));

  // A long career round (level 100, a target of 299 kills, full health) that scores past the
  // record: the record stays, in memory and in the store.
  PlayerPrefs::ResetForTests();
  PlayerPrefs::Open(Path("prefs.txt"));
  PlayerPrefs::SetFloat("currentLevelFloatSave", 100);
  PlayerPrefs::SetFloat("nextLevelFloatSave", 101);
  PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", 299);
  PlayerPrefs::SetFloat("cur1HTSave", 5);
  PlayerPrefs::Flush();
  PlayerPrefs::ResetForTests();
  const std::string career = Run("career", "--scene Level01 --autoplay --frames 5400");
  ASSERT_GT(Number(career, "ScoresScript", "scoreFloat"), best);
  EXPECT_EQ(Number(career, "ScoresScript", "highScoreFloat"), best);
  PlayerPrefs::ResetForTests();
  PlayerPrefs::Open(Path("prefs.txt"));
  EXPECT_EQ(PlayerPrefs::GetFloat("highScore"), best);
  PlayerPrefs::ResetForTests();

  // The menu of the next start shows it under the endless button and in the statistics.
  Write("stats.txt", "0.2 click FirstControllsFunction\n0.5 click StatsPanelButton\n");
  const std::string menu = Run("menu", "--scene \"Start Scene\" --frames 60 --input " + Path("stats.txt"));
  EXPECT_EQ(Number(menu, "ScoresScript", "highScoreFloat"), best);
  const std::string shown = std::to_string(static_cast<int>(best));
  EXPECT_EQ(Field(menu, "texts", "EndlessModeHint"), "\"Best : " + shown + "\"");
  EXPECT_EQ(Field(menu, "texts", "HighScoreText"), "\"High Score: " + shown + "\"");
}
