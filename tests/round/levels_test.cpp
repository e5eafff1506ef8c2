// Career levels on the real career scene: kill targets, the win bonus (health above 0 only), the
// panels' level and money texts, the spawner hardening to its floors, and the saved keys.
#include <limits>

#include "../menus/menu_fixture.h"
#include "platform/Format.h"
#include "round/LevelsScript.h"
#include "state/GameManagerStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/ScoresScriptStatics.h"

namespace {
using Levels = LevelsScriptStatics;
using Health = HealthScriptStatics;
using Money = MoneyScriptStatics;
using GM = GameManagerStatics;

// Kill counts, health and money are set in the statics, and the level script's answer is read from
// the panels' texts, the statics and the saved keys.
class LevelsTest : public MenuFixture {};
}  // namespace

// The target rises by 3 in the frame of the win, while the level itself moves on with the
// next-level button. Three wins therefore end on level 4.
TEST_F(LevelsTest, KillTargetsRunTwoFiveEightAndEachWinCountsOnce) {
  Enter("Level01");
  EXPECT_EQ(Text("CurrentLevelText"), "1");
  EXPECT_EQ(Text("NextLevelText"), "2");
  for (float target : {2.f, 5.f, 8.f}) {
    SCOPED_TRACE(target);
    EXPECT_FLOAT_EQ(Levels::wantedKilledEnemiesNum, target);
    // One kill short must not open the panel, which pins the win to the exact target.
    Levels::killsNumPerGame = target - 1;
    Step();
    EXPECT_FALSE(Shown("WonPanel"));
    Levels::killsNumPerGame = target;
    Step();
    EXPECT_TRUE(Shown("WonPanel"));
    EXPECT_FALSE(Shown("LevelSlider"));
    EXPECT_FLOAT_EQ(Levels::killsNumPerGame, 0) << "reset in the frame the target is reached";
    EXPECT_FLOAT_EQ(Levels::wantedKilledEnemiesNum, target + 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("wantedKilledEnemiesNumSave"), target + 3);
    // Taken after the bonus was paid; three more frames with the panel open must add nothing.
    const float money = Money::MoneyAmount;
    Steps(3);
    EXPECT_FLOAT_EQ(Money::MoneyAmount, money) << "paid once";
    ASSERT_TRUE(Click("NextLevelButton"));
    ASSERT_GT(StepUntilLoaded(), 0);
    Step();
  }
  EXPECT_EQ(Text("CurrentLevelText"), "4");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("currentLevelFloatSave"), 4);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("nextLevelFloatSave"), 5);
}

TEST_F(LevelsTest, TheWinBonusIsTheHealthAboveZeroTimesTheLevel) {
  struct Case {
    float health, level, bonus;
  };
  // The last two: the last kill and a fatal blow in the same frame pay nothing, take nothing.
  for (const Case& c : {Case{7.5f, 4, 30}, Case{20, 1, 20}, Case{0, 3, 0}, Case{-6, 3, 0}}) {
    SCOPED_TRACE(c.health);
    Restart();
    Enter("Level01");
    Levels::currentLevelFloat = c.level;
    Levels::enemiesEarnedMoneyPerGame = 12;
    Money::MoneyAmount = 100;
    Health::currentHelth = c.health;
    Win();
    EXPECT_FLOAT_EQ(Money::MoneyAmount, 100 + c.bonus);
    // The 12 earned from kills belongs to the round's sum only. In the first case that sum becomes
    // 12 + 30 = 42, while the player's money goes from 100 to 130.
    EXPECT_FLOAT_EQ(Levels::earnedMoneyPerGame, 12 + c.bonus);
    Step();
    EXPECT_EQ(Text("WonEarnedMoneyText"), "+" + FormatGeneral(12 + c.bonus));
    EXPECT_EQ(Text("WonMoneyAmountText"), "Your Money : " + FormatGeneral(100 + c.bonus));
    EXPECT_EQ(Text("PassedLevelText"), "Level " + FormatGeneral(c.level) + " Passed");
  }
}

TEST_F(LevelsTest, TheLostPanelShowsTheLevelProgressAndTheMoneyOfTheRound) {
  // Saved before Enter, since the round takes its level from the store when it starts.
  PlayerPrefs::SetFloat("currentLevelFloatSave", 6);
  PlayerPrefs::SetFloat("nextLevelFloatSave", 7);
  Enter("Level01");
  // Shown from the round's first frame, although the career flag is raised by the spawner.
  EXPECT_EQ(Text("CurrentLevelText"), "6");
  EXPECT_EQ(Text("NextLevelText"), "7");
  Levels::wantedKilledEnemiesNum = 3;
  Levels::killsNumPerGame = 1;
  Levels::enemiesEarnedMoneyPerGame = 1500;
  Lose();
  EXPECT_TRUE(Shown("LostPanel"));
  // 1 of 3 kills shows as a whole percentage, while both fill images keep the exact third.
  EXPECT_EQ(Text("LostLevelPercentageText"), "33%");
  EXPECT_EQ(Text("LostCurrentLevelText"), "6");
  EXPECT_EQ(Text("LostNextLevelText"), "7");
  EXPECT_EQ(Text("LostEarnedMoneyText"), "+1.50K");
  EXPECT_NEAR(On<Image>("LostLevelFillImage")->fillAmount, 1.f / 3, 1e-6);
  EXPECT_NEAR(On<Image>("LevelFill")->fillAmount, 1.f / 3, 1e-6);
}

TEST_F(LevelsTest, TheMoneyLinesFollowTheAmountAndKeepTheLastTextOverANotANumber) {
  Enter("Level01");
  Levels::enemiesEarnedMoneyPerGame = 20;
  Step();
  EXPECT_EQ(Text("LostEarnedMoneyText"), "+20");
  // NaN compares unequal even to itself, so a check for a changed amount would see a change in
  // every frame; the line must still keep its last text.
  Levels::enemiesEarnedMoneyPerGame = std::numeric_limits<float>::quiet_NaN();
  Steps(2);
  EXPECT_EQ(Text("LostEarnedMoneyText"), "+20");
  Levels::enemiesEarnedMoneyPerGame = 2500;
  Step();
  EXPECT_EQ(Text("LostEarnedMoneyText"), "+2.50K");
  // Back to an amount shown earlier: the text has to follow it down again and lose the K.
  Levels::enemiesEarnedMoneyPerGame = 20;
  Step();
  EXPECT_EQ(Text("LostEarnedMoneyText"), "+20");
}

TEST_F(LevelsTest, TheCareerRatesHardenToTheirFloorsAtThe140thAnd141stWin) {
  Enter("Level01");
  const float step[4] = {0.01f, 0.1f, 0.2f, 0.3f};
  const float floors[4] = {0.4f, 1, 2, 3};
  // The four arrays share one index, so step, floor, rate and delay at k belong to the same kind
  // of enemy.
  float* rates[4] = {&GM::runningEnemyRate, &GM::shootingEnemyRate, &GM::firirngEnemyRate, &GM::suisideEnemyRate};
  float* delays[4] = {&GM::runningEnemyTime, &GM::shootingEnemyTime, &GM::firingEnemyTime, &GM::suisideEnemyTime};
  int reached[4] = {0, 0, 0, 0};
  // Runs past the last expected floor, at win 141, to show that further wins do not push a rate
  // below it.
  for (int win = 1; win <= 150; ++win) {
    float before[4];
    for (int k = 0; k < 4; ++k) before[k] = *rates[k];
    Win();
    for (int k = 0; k < 4; ++k) {
      ASSERT_GE(*rates[k], floors[k]) << "win " << win;
      EXPECT_EQ(*delays[k], *rates[k]);
      if (before[k] > floors[k]) {
        // The last step is cut short at the floor, so the rate lands on the floor value itself and
        // the exact comparison below can find it.
        EXPECT_NEAR(*rates[k], std::max(floors[k], before[k] - step[k]), 1e-6);
      }
      if (!reached[k] && *rates[k] == floors[k]) reached[k] = win;
    }
  }
  // Starting from 1.8, 140 steps of 0.01 come to 0.4 on paper, but repeated float subtraction
  // leaves the rate slightly above it, and one more win is needed.
  EXPECT_EQ(reached[0], 141);
  EXPECT_EQ(reached[1], 140);
  EXPECT_EQ(reached[2], 140);
  EXPECT_EQ(reached[3], 141);
}

TEST_F(LevelsTest, ACareerRoundLeavesTheSavedRecordAlone) {
  PlayerPrefs::SetFloat("highScore", 321);
  Enter("Level01");
  // The record in memory is higher than the saved 321, so a write during the win or the frames
  // after it would show.
  ScoresScriptStatics::highScoreFloat = 999;
  Win();
  Steps(5);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("highScore"), 321);
}
