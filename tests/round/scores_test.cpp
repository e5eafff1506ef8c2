// Score, record and saved statistics on the real "Level01" scene, in career and endless rounds.
#include "../support/GameFixture.h"
#include "state/MoneyScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/StatsPanelStatics.h"

// Runs every test on a quiet round loaded in SetUp, which counts as a career round until Endless()
// flips the mode. Tests write the score, record, kill and money statics, step, and read back the
// labels and the saved preferences. Frame counts matter: a new record reaches its static and the
// mark in one frame, but the lost panel's text and the store only in the next.
class ScoresTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadQuietRound();
  }
  // Both flags change together, on the round that is already running; the scene is not loaded
  // again.
  void Endless() {
    StartSceneCanvasStatics::CareerModeIsOn = false;
    StartSceneCanvasStatics::EndlessModeIsOn = true;
  }
  // Tries the canvas first and then its lost panel, so callers give the bare name for either
  // place.
  TextLabel* Text(const char* name) {
    SceneObject* canvas = Find("Canvas");
    SceneObject* o = canvas->TryFindChild(name);
    if (!o) o = canvas->FindChild(std::string("LostPanel/") + name);
    return o ? o->GetComponent<TextLabel>() : nullptr;
  }
};

TEST_F(ScoresTest, LifetimeKillsAreSavedEveryFrameInBothModesTheRecordOnlyInEndless) {
  // Career has to come first: nothing in the loop switches endless off again, and the career pass
  // expects a store with no record in it yet.
  for (bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "endless" : "career");
    if (endless) Endless();
    ScoresScriptStatics::totalKillsNumber = endless ? 12 : 7;
    ScoresScriptStatics::highScoreFloat = 30;
    MoneyScriptStatics::MoneyAmount = 250;
    StatsPanelStatics::gamesPlayed = 4;
    StatsPanelStatics::totalLostsInt = 3;
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("KillsNumber", -1), endless ? 12 : 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MoneyAmountSave", -1), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalLosts", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayedGames", -1), 4);
    // In career the -1 default comes back although the record static holds 30, so the key was not
    // written.
    EXPECT_EQ(PlayerPrefs::GetFloat("highScore", -1), endless ? 30 : -1);
    // A kill made now is in the store by the next frame.
    ScoresScriptStatics::totalKillsNumber += 1;
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("KillsNumber", -1), endless ? 13 : 8);
  }
}

TEST_F(ScoresTest, EndlessScoreTextsAndTheNewRecordMark) {
  Endless();
  SceneObject* mark = Find("Canvas")->FindChild("NewScoreText");
  EXPECT_FALSE(mark->ActiveSelf());
  ScoresScriptStatics::highScoreFloat = 1234;
  ScoresScriptStatics::scoreFloat = 1234;
  Step();
  // The running score is grouped by thousands, the lost panel's numbers are not.
  EXPECT_EQ(Text("ScoreText")->text, "1,234");
  EXPECT_EQ(Text("LostPanelScoreText")->text, "    Your Score: 1234");
  EXPECT_EQ(Text("LostPanelHighScoreText")->text, "    High Score: 1234");
  EXPECT_FALSE(mark->ActiveSelf());  // an equal score is no record
  ScoresScriptStatics::scoreFloat = 1235.5f;
  Step();
  EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, 1235.5f);
  EXPECT_TRUE(mark->ActiveSelf());
  // The texts and the saved record catch up one frame later.
  EXPECT_EQ(Text("LostPanelHighScoreText")->text, "    High Score: 1234");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("highScore"), 1234);
  Step();
  EXPECT_EQ(Text("LostPanelHighScoreText")->text, "    High Score: 1235.5");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("highScore"), 1235.5f);
  // The mark stays for the rest of the scene.
  ScoresScriptStatics::scoreFloat = 0;
  // The score is now far below the record, yet the mark must not go out.
  Steps(3);
  EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(ScoresTest, AFirstEndlessKillAgainstARecordOfZeroIsANewRecord) {
  Endless();
  // A frame at score 0 against record 0 comes first: equal scores set no mark, so the one shown
  // later is due to the kill.
  Step();
  EXPECT_FALSE(Find("Canvas")->FindChild("NewScoreText")->ActiveSelf());
  ScoresScriptStatics::scoreFloat = 1;
  Step();
  EXPECT_TRUE(Find("Canvas")->FindChild("NewScoreText")->ActiveSelf());
}

TEST_F(ScoresTest, CareerRoundsLeaveTheScoreTextsAlone) {
  // 99 beats the record of 0 and would count as a new one in endless; here the record, mark and
  // text must stay untouched.
  ScoresScriptStatics::scoreFloat = 99;
  Steps(2);
  EXPECT_EQ(Text("LostPanelScoreText")->text, "");
  EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, 0);
  EXPECT_FALSE(Find("Canvas")->FindChild("NewScoreText")->ActiveSelf());
}
