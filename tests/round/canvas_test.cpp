// The round interface on the real career scene: the six leaving sequences, pausing, the guard
// against a second press, Escape, the exit button and the games-played count.
#include <functional>

#include "../menus/menu_fixture.h"
#include "menus/MusicScript.h"
#include "platform/Audio.h"
#include "round/MainSceneCanvas.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StatsPanelStatics.h"

namespace {
using Levels = LevelsScriptStatics;
using Health = HealthScriptStatics;
using Round = MainSceneCanvasStatics;
using Stats = StatsPanelStatics;
using Scores = ScoresScriptStatics;

enum class Ending { Lost, Won, Paused, WonThenPaused, WonAndLost };

struct LeavingCase {
  const char* routine;
  Ending ending;
  const char* scene;  // the scene loaded at the end of the fade
  int losses;         // added to totalLostsInt at the press
  float levelStep;    // added to currentLevelFloat at the press
  float savedStep;    // added to the saved level number during the fade
  bool clicks;        // plays the button click
  std::function<void()> checkEnd;
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.routine; }

class CanvasTest : public MenuFixture {
 protected:
  MainSceneCanvas* Canvas() { return On<MainSceneCanvas>("Canvas"); }
};

class LeavingTest : public CanvasTest, public ::testing::WithParamInterface<LeavingCase> {};

const LeavingCase kLeaving[] = {
    {"CareerRestartButton", Ending::Lost, "Level01", 1, 0, 0, true,
     [] {
       EXPECT_FALSE(Round::lostPanelIsTrue);
       EXPECT_TRUE(Round::lostPanelWasTrue);
       EXPECT_FALSE(PlayerScriptStatics::playerKilled);
       EXPECT_FLOAT_EQ(Health::currentHelth, Health::startingHealth);
       EXPECT_FLOAT_EQ(Levels::killsNumPerGame, 0);
       EXPECT_FLOAT_EQ(Levels::enemiesEarnedMoneyPerGame, 0);
     }},
    {"LostPanelHomeButton", Ending::Lost, "Start Scene", 1, 0, 0, true,
     [] {
       EXPECT_TRUE(Round::lostPanelWasTrue);
       EXPECT_FALSE(Round::lostPanelIsTrue);
       EXPECT_FLOAT_EQ(Levels::killsNumPerGame, 0);
       EXPECT_FLOAT_EQ(Levels::enemiesEarnedMoneyPerGame, 0);
     }},
    {"NextLevelButton", Ending::Won, "Level01", 0, 1, 1, false,
     [] {
       EXPECT_FALSE(Round::wonPanelIsTrue);
       EXPECT_TRUE(Round::wonPanelWasTrue);
       EXPECT_FALSE(PlayerScriptStatics::playerWon);
       EXPECT_FLOAT_EQ(Levels::earnedMoneyPerGame, 0);
       EXPECT_FLOAT_EQ(Health::currentHelth, Health::startingHealth);
       EXPECT_FLOAT_EQ(Levels::killsNumPerGame, 0);
     }},
    // The winning kill and a fatal blow in one frame open both panels; the next level is played.
    {"NextLevelButton", Ending::WonAndLost, "Level01", 0, 1, 1, false,
     [] {
       EXPECT_FALSE(PlayerScriptStatics::playerKilled);
       EXPECT_FALSE(PlayerScriptStatics::playerWon);
       EXPECT_FALSE(Round::lostPanelIsTrue);
       EXPECT_FLOAT_EQ(Health::currentHelth, Health::startingHealth);
     }},
    {"NextLevelButton", Ending::WonThenPaused, "Level01", 0, 1, 1, false, [] { EXPECT_TRUE(Round::wonPanelWasTrue); }},
    {"WonPanelHomeButton", Ending::Won, "Start Scene", 0, 1, 1, false,
     [] {
       EXPECT_FALSE(Round::wonPanelIsTrue);
       EXPECT_TRUE(Round::wonPanelWasTrue);
       EXPECT_FALSE(PlayerScriptStatics::playerWon);
       EXPECT_FLOAT_EQ(Levels::earnedMoneyPerGame, 0);
       EXPECT_FLOAT_EQ(Levels::enemiesEarnedMoneyPerGame, 0);
     }},
    // Home over the won panel leaves the won flags for the menu to clear; the level won is saved as
    // passed, so the menu (which loads the saved progress) has it passed too.
    {"PausePanelHomeButton", Ending::WonThenPaused, "Start Scene", 0, 0, 1, true,
     [] {
       EXPECT_FLOAT_EQ(Levels::currentLevelFloat, 2);  // level 1 won
       EXPECT_FLOAT_EQ(Levels::wantedKilledEnemiesNum, 5);
       EXPECT_TRUE(Round::pausePanelWasTrue);
       EXPECT_TRUE(Round::wonPanelIsTrue);
       EXPECT_TRUE(PlayerScriptStatics::playerWon);
       EXPECT_FLOAT_EQ(Levels::killsNumPerGame, 0);
     }},
    {"PausePanelHomeButton", Ending::Paused, "Start Scene", 0, 0, 0, true,
     [] {
       EXPECT_TRUE(Round::pausePanelWasTrue);
       EXPECT_FALSE(Round::lostPanelWasTrue);
     }},
};

}  // namespace

TEST_P(LeavingTest, SetsItsFirstStepsAtThePressAndItsEndStepsWhenTheFadeEnds) {
  const LeavingCase& c = GetParam();
  Enter("Level01");
  Health::currentHelth = 12;  // a hit was taken
  if (c.ending == Ending::Lost) Lose();
  if (c.ending == Ending::Won || c.ending == Ending::WonThenPaused) Win();
  if (c.ending == Ending::WonAndLost) {
    Health::currentHelth = 0;
    Win();
    ASSERT_TRUE(PlayerScriptStatics::playerKilled && PlayerScriptStatics::playerWon);
  }
  if (c.ending == Ending::Paused || c.ending == Ending::WonThenPaused) {
    ASSERT_TRUE(Click("PauseButton"));
    Step();
    ASSERT_EQ(Time::timeScale, 0);
  }
  Levels::killsNumPerGame = 1;
  Levels::enemiesEarnedMoneyPerGame = 4;
  Scores::scoreFloat = 9;
  const int losses = Stats::totalLostsInt;
  const float level = Levels::currentLevelFloat;
  const int clicks = Audio::PlayCount("button_click");

  const std::string routine = c.routine;
  if (c.ending == Ending::WonThenPaused)
    ASSERT_TRUE(Press(routine));  // the pause panel covers the won panel's buttons from a tap
  else ASSERT_TRUE(Click(routine));
  EXPECT_EQ(Stats::totalLostsInt, losses + c.losses);
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, level + c.levelStep);
  EXPECT_FLOAT_EQ(Levels::nextLevelFloat, Levels::currentLevelFloat + 1);
  EXPECT_EQ(Audio::PlayCount("button_click"), clicks + (c.clicks ? 1 : 0));
  EXPECT_EQ(Time::timeScale, 1) << "the fade runs on game time";

  const double pressed = Time::time;
  Step();
  EXPECT_GT(FadeAlpha(), 0);
  EXPECT_LT(FadeAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(Levels::killsNumPerGame, 1) << "the round's counters wait for the fade";
  EXPECT_FLOAT_EQ(Scores::scoreFloat, 9);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("currentLevelFloatSave"), level + c.savedStep) << "saved during the fade";

  ASSERT_GT(StepUntilLoaded(), 0);
  EXPECT_GE(Time::time, pressed + 0.4 - 1e-9);
  EXPECT_LT(Time::time, pressed + 0.4 + 2 * kFrame);
  EXPECT_EQ(scene().Name(), c.scene);
  EXPECT_FLOAT_EQ(Scores::scoreFloat, 0);
  c.checkEnd();
}

INSTANTIATE_TEST_SUITE_P(SixSequences, LeavingTest, ::testing::ValuesIn(kLeaving),
                         [](const ::testing::TestParamInfo<LeavingCase>& info) {
                           return std::string(info.param.routine) + "_" + std::to_string(info.index);
                         });

TEST_F(CanvasTest, PauseIsRefusedOnTheLostPanelButAllowedOnTheWonPanel) {
  Enter("Level01");
  Lose();
  int clicks = Audio::PlayCount("button_click");
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_EQ(Audio::PlayCount("button_click"), clicks + 1);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(Shown("PausePanel"));

  Restart();
  Enter("Level01");
  Win();
  ASSERT_TRUE(Shown("WonPanel"));
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(Shown("PausePanel"));
  const double t = Time::time;
  Steps(10);
  EXPECT_EQ(Time::time, t) << "game time stands still while paused";
  ASSERT_TRUE(Click("PausePanelContinueButton"));
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(Shown("PausePanel"));
}

TEST_F(CanvasTest, EscapeOpensThePausePanelAndClosesItAgain) {
  Enter("Level01");
  for (bool opens : {true, false, true}) {
    SCOPED_TRACE(opens);
    Input::State().keyPressed[static_cast<int>(Key::Escape)] = true;
    Step();
    EXPECT_EQ(Time::timeScale, opens ? 0 : 1);
    EXPECT_EQ(Shown("PausePanel"), opens);
  }
}

// Told by the frame's input (a window's focus) or between frames (a web page hidden, which may
// run no frame until it is shown again): the round pauses and the music with it at once.
TEST_F(CanvasTest, GoingToTheBackgroundInARoundOpensThePausePanelAndSilencesTheMusic) {
  struct Way {
    const char* what;
    std::function<void(bool)> tell;
  };
  const Way ways[] = {
      {"the focus in the frame's input",
       [this](bool away) {
         (away ? Input::State().focusLost : Input::State().focusGained) = true;
         Step();
       }},
      {"between frames", [this](bool away) { engine.ApplicationPause(away); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    Restart();
    Enter("Start Scene");  // the music starts in the menu and stays on into the round
    Load("Level01");
    Steps(3);
    AudioSource* music = MusicScriptStatics::instance->Object().GetComponent<AudioSource>();
    ASSERT_TRUE(music->IsPlaying());
    way.tell(true);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(music->IsPaused());
    way.tell(false);
    EXPECT_FALSE(music->IsPaused());
    EXPECT_TRUE(Shown("PausePanel")) << "the round waits for the player";
    ASSERT_TRUE(Click("PausePanelContinueButton"));
    EXPECT_EQ(Time::timeScale, 1);

    // Not over the lost panel: the round is over already.
    Lose();
    way.tell(true);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(Time::timeScale, 1);
  }
}

TEST_F(CanvasTest, ASecondPressWhileLeavingIsIgnored) {
  struct Twice {
    const char* first;
    const char* second;
    Ending ending;
  };
  for (const Twice& t : {Twice{"NextLevelButton", "NextLevelButton", Ending::Won},
                         Twice{"NextLevelButton", "WonPanelHomeButton", Ending::Won},
                         Twice{"CareerRestartButton", "CareerRestartButton", Ending::Lost},
                         Twice{"CareerRestartButton", "LostPanelHomeButton", Ending::Lost}}) {
    SCOPED_TRACE(std::string(t.first) + " then " + t.second);
    Restart();
    Enter("Level01");
    if (t.ending == Ending::Won) Win();
    else Lose();
    const float level = Levels::currentLevelFloat;
    const int losses = Stats::totalLostsInt;
    ASSERT_TRUE(Click(t.first));
    Steps(5);
    const int clicks = Audio::PlayCount("button_click");
    Click(t.second);
    EXPECT_EQ(Audio::PlayCount("button_click"), clicks);
    ASSERT_GT(StepUntilLoaded(), 0);
    EXPECT_EQ(scene().Name(), "Level01");
    EXPECT_FLOAT_EQ(Levels::currentLevelFloat, level + (t.ending == Ending::Won ? 1 : 0));
    EXPECT_EQ(Stats::totalLostsInt, losses + (t.ending == Ending::Lost ? 1 : 0));
  }
}

TEST_F(CanvasTest, EveryRoundSceneEnteredCountsOneGame) {
  Enter("Level01");
  EXPECT_EQ(Stats::gamesPlayed, 1);
  Lose();
  ASSERT_TRUE(Click("CareerRestartButton"));
  ASSERT_GT(StepUntilLoaded(), 0);
  EXPECT_EQ(Stats::gamesPlayed, 2);
  Win();
  ASSERT_TRUE(Click("NextLevelButton"));
  ASSERT_GT(StepUntilLoaded(), 0);
  EXPECT_EQ(Stats::gamesPlayed, 3);
  EXPECT_EQ(Stats::totalLostsInt, 1);
}

TEST_F(CanvasTest, ExitCountsALossAndQuitsAfterTheFrameItsLossIsSaved) {
  Enter("Level01");
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(Click("MainSceneCanvas.ExitButton"));
  EXPECT_EQ(Stats::totalLostsInt, 1);
  EXPECT_TRUE(engine.QuitRequested());
  Step();  // the frame the quit was asked in still runs its routines
  EXPECT_EQ(PlayerPrefs::GetInt("TotalLosts"), 1);
}

TEST_F(CanvasTest, ThePointerReachesThePauseButtonOverTheWonPanelButNotTheWonButtonsUnderThePausePanel) {
  Enter("Level01");
  Win();
  auto tap = [&](const std::string& name) {
    PointerAt(PixelOf(Any(name)->Position().XY()));
    PointerDown();
    Step();
    PointerUp();
    Step();
  };
  tap("PauseButton");
  ASSERT_EQ(Time::timeScale, 0);
  const float level = Levels::currentLevelFloat;
  tap("NextLevelButton");
  EXPECT_FALSE(Canvas()->Leaving());
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, level);
  tap("PausePanelContinueButton");
  EXPECT_EQ(Time::timeScale, 1);
  tap("NextLevelButton");
  EXPECT_TRUE(Canvas()->Leaving());
}
