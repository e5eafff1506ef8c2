// The numbers beside the round's bars: the health on its bar (over-full after a medkit) and the
// career's kills against the level's target.
#include "../support/GameFixture.h"
#include "round/RoundReadouts.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"

// Checks the health number and the over-full share first as plain functions on a table of values,
// then on the labels and bars of a loaded round, together with the kill counter. The scene tests
// write the health, kill and target statics, step one frame and read the widgets by name.
TEST(HealthNumber, RoundsUpAndShowsTheShareAboveFull) {
  // Rounding up keeps a ship with 0.4 health from reading 0, and -7 reads as 0. The share is the
  // excess over full: 30 of 20 gives 0.5, while 2500 of 100 would give 24 and is held at 1.
  const struct {
    float current, full;
    const char* text;
    float over;
  } rows[] = {{20, 20, "20 / 20", 0},       {13.9999962f, 20, "14 / 20", 0}, {0.4f, 20, "1 / 20", 0},
              {0, 20, "0 / 20", 0},         {-7, 20, "0 / 20", 0},           {30, 20, "30 / 20", 0.5f},
              {2500, 100, "2,500 / 100", 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(HealthNumberText(r.current, r.full), r.text);
    EXPECT_FLOAT_EQ(OverFullShare(r.current, r.full), r.over);
  }
}

class ReadoutsTest : public GameFixture {};

TEST_F(ReadoutsTest, TheHealthBarCarriesItsNumberAndAnOverFullBarAfterAMedkit) {
  LoadQuietRound();
  auto text = [&](const char* name) { return Find(name)->GetComponent<TextLabel>()->text; };
  EXPECT_EQ(text("HealthNumberText"), "20 / 20");
  auto over = [&] { return Find("HealthOverFill")->GetComponent<Image>()->fillAmount; };
  EXPECT_FLOAT_EQ(over(), 0);
  HealthScriptStatics::currentHelth = 35;  // a medkit on a full ship
  Step();
  EXPECT_EQ(text("HealthNumberText"), "35 / 20");
  EXPECT_EQ(text("HealthNumberShadow"), "35 / 20");
  // 15 above a full 20 is 0.75, while the ordinary bar below stays at 1.
  EXPECT_FLOAT_EQ(over(), 0.75f);
  EXPECT_FLOAT_EQ(Find("HealthFill")->GetComponent<Image>()->fillAmount, 1);
  HealthScriptStatics::currentHelth = 12;
  Step();
  EXPECT_EQ(text("HealthNumberText"), "12 / 20");
  EXPECT_FLOAT_EQ(over(), 0);
}

TEST_F(ReadoutsTest, TheKillCounterUnderTheLevelBarCountsTowardTheTarget) {
  LoadQuietRound();
  auto shown = [&] { return Find("KillCountText")->GetComponent<TextLabel>()->text; };
  EXPECT_EQ(shown(), "0 / 2");
  LevelsScriptStatics::killsNumPerGame = 1;
  Step();
  EXPECT_EQ(shown(), "1 / 2");
  // Target and kills change together, showing that the target is read again during the round.
  LevelsScriptStatics::wantedKilledEnemiesNum = 8;
  LevelsScriptStatics::killsNumPerGame = 3;
  Step();
  EXPECT_EQ(shown(), "3 / 8");
  EXPECT_TRUE(Find("KillCountText")->ActiveInHierarchy());
}
