// The start menu on the real "Start Scene": the first run, which panel buttons each open panel
// blocks, the difficulty buttons while the endless round is missing, the career start, the level
// line and the fade-in from a round. The blocking rules are the buttons' own, so those tests press
// buttons even where an open panel covers them from a tap.
#include <algorithm>

#include "menu_fixture.h"
#include "menus/StartSceneCanvas.h"
#include "platform/Audio.h"
#include "state/CompanyNameScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/StatsPanelStatics.h"

namespace {
using Menu = StartSceneCanvasStatics;

class StartMenuTest : public MenuFixture {
 protected:
  void EnterAsReturningPlayer() {
    PlayerPrefs::SetInt("firstInstallSave", 1);
    Enter("Start Scene");
  }
  int Clicks() { return Audio::PlayCount("button_click"); }
};

// The panel buttons and the panel each one opens.
struct PanelButton {
  const char* routine;
  const char* panel;
};
const PanelButton kPanelButtons[] = {
    {"EndlessModeButton", "EndlessModePanel"}, {"StatsPanelButton", "StatsPanel"}, {"InfoButton", "InfoPanel"},
    {"MyInfoButton", "MyInfoPanel"},           {"ShopButton", "ShopPanel"},        {"OptionsButton", "OptionsPanel"},
};
}  // namespace

TEST_F(StartMenuTest, TheFirstRunOpensTheOptionsPanelWithoutItsBackButtonUntilASchemeIsChosen) {
  Enter("Start Scene");
  EXPECT_TRUE(Shown("OptionsPanel"));
  EXPECT_FALSE(Shown("OptionsBackButton"));
  EXPECT_FALSE(Menu::optionsPanelIsTrue);
  // The forced panel raises no flag, so the other panel buttons still work.
  ASSERT_TRUE(Press("StatsPanelButton"));
  EXPECT_TRUE(Shown("StatsPanel"));
  ASSERT_TRUE(Press("StartSceneCanvas.BackButton"));
  EXPECT_FALSE(Shown("StatsPanel"));

  Enter("Start Scene");  // the next visit, still without a scheme
  ASSERT_TRUE(Shown("OptionsPanel"));
  ASSERT_TRUE(Press("SecondControllsFunction"));
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_EQ(OptionsScriptStatics::firstInstall, 1);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 1);
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("firstInstallSave"), 1);
  ASSERT_TRUE(Press("OptionsButton"));
  Step();
  EXPECT_TRUE(Shown("OptionsPanel"));
  EXPECT_TRUE(Shown("OptionsBackButton"));
  ASSERT_TRUE(Press("StartSceneCanvas.BackButton"));
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_FALSE(Menu::optionsPanelIsTrue);
}

TEST_F(StartMenuTest, AnOpenPanelBlocksThePanelButtonsItShould) {
  struct Case {
    const char* opener;
    std::vector<std::string> stillWorking;
  };
  const Case cases[] = {
      {"StatsPanelButton", {}},
      {"MyInfoButton", {}},
      {"ShopButton", {}},
      {"EndlessModeButton", {}},
      {"OptionsButton", {"OptionsButton"}},
      // The information panel raises no flag.
      {"InfoButton",
       {"EndlessModeButton", "StatsPanelButton", "InfoButton", "MyInfoButton", "ShopButton", "OptionsButton"}},
  };
  EnterAsReturningPlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    for (const PanelButton& b : kPanelButtons) {
      SCOPED_TRACE(b.routine);
      if (b.routine == std::string(c.opener)) continue;
      ASSERT_TRUE(Press(c.opener));
      const bool works = std::count(c.stillWorking.begin(), c.stillWorking.end(), b.routine) > 0;
      const int clicks = Clicks();
      ASSERT_TRUE(Press(b.routine));
      EXPECT_EQ(Shown(b.panel), works);
      // The endless button never clicks; the others click when they work.
      const bool clicksWhenWorking = b.routine != std::string("EndlessModeButton");
      EXPECT_EQ(Clicks(), clicks + (works && clicksWhenWorking ? 1 : 0));
      ASSERT_TRUE(Press("StartSceneCanvas.BackButton"));
      for (const PanelButton& p : kPanelButtons) EXPECT_FALSE(Shown(p.panel)) << p.panel;
      EXPECT_FALSE(Shown("ShopPanelObjects"));
    }
  }
  ASSERT_TRUE(Press("OptionsButton"));
  const int clicks = Clicks();
  ASSERT_TRUE(Press("OptionsButton"));  // shows it again, with its click
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(Shown("OptionsPanel"));
}

TEST_F(StartMenuTest, TheCareerStartFadesOutClearsTheRoundOutcomeAndIsStartedOnce) {
  EnterAsReturningPlayer();
  PlayerScriptStatics::playerKilled = true;
  PlayerScriptStatics::playerWon = true;
  Menu::EndlessModeIsOn = true;
  const int clicks = Clicks();
  ASSERT_TRUE(Click("StartButton"));
  EXPECT_FALSE(PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon || Menu::EndlessModeIsOn);
  Step();
  ASSERT_TRUE(Click("StartButton"));
  EXPECT_EQ(Clicks(), clicks + 1) << "the second press is ignored";
  const double pressed = Time::time - kFrame;
  Step();
  EXPECT_GT(FadeAlpha(), 0);
  EXPECT_LT(FadeAlpha(), 1);
  ASSERT_GT(StepUntilLoaded(), 0);
  EXPECT_GE(Time::time, pressed + 0.4 - 1e-9);
  EXPECT_EQ(scene().Name(), "Level01");
  Step();
  EXPECT_EQ(StatsPanelStatics::gamesPlayed, 1);
}

TEST_F(StartMenuTest, AfterWinningLevelThreeAndGoingHomeTheMenuFadesInAndReadsLevelFour) {
  PlayerPrefs::SetInt("firstInstallSave", 1);
  PlayerPrefs::SetFloat("currentLevelFloatSave", 3);
  PlayerPrefs::SetFloat("nextLevelFloatSave", 4);
  PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", 8);
  Enter("Level01");
  MainSceneCanvasStatics::lostPanelWasTrue = true;  // left over from an earlier lost round
  Win();
  ASSERT_TRUE(Click("WonPanelHomeButton"));
  ASSERT_GT(StepUntilLoaded(), 0);
  ASSERT_EQ(scene().Name(), "Start Scene");
  Step();
  EXPECT_EQ(Text("LevelText"), "Level : 4");
  EXPECT_GT(FadeAlpha(), 0.9f);
  EXPECT_FALSE(MainSceneCanvasStatics::lostPanelWasTrue);
  EXPECT_TRUE(MainSceneCanvasStatics::wonPanelWasTrue) << "left for the round to clear";
  EXPECT_FALSE(Menu::CareerModeIsOn || Menu::EndlessModeIsOn);
  RunUntil(Time::time + 0.45);
  EXPECT_EQ(FadeAlpha(), 0);
}

TEST_F(StartMenuTest, TheDecorativeSparksComeOnTheirTimersAndLastHalfASecond) {
  EnterAsReturningPlayer();
  RunUntil(4.05);
  // First at 0.1, 2.1 and 4.1 s; second at 1 and 3 s; third at 4 s: one of each lives at 4.05.
  EXPECT_EQ(CountNamed("FirstEffect"), 0u);
  EXPECT_EQ(CountNamed("SecondEffect"), 0u);
  EXPECT_EQ(CountNamed("ThirdEffect"), 1u);
  RunUntil(4.15);
  EXPECT_EQ(CountNamed("FirstEffect"), 1u);
  SceneObject* spark = Any("FirstEffect");
  EXPECT_LE(std::abs(spark->Position().x), 8.2f);
  EXPECT_LE(std::abs(spark->Position().y), 4.5f);
  // Its glow fades with it: in its last frames it has all but gone, where it used to stand at full
  // strength until it vanished.
  const float start = spark->GetComponent<SpriteRenderer>()->color.a;
  RunUntil(4.58);
  ASSERT_EQ(CountNamed("FirstEffect"), 1u);
  EXPECT_LT(spark->GetComponent<SpriteRenderer>()->color.a, start * 0.25f);
  RunUntil(4.65);
  EXPECT_EQ(CountNamed("FirstEffect"), 0u);
  EXPECT_EQ(CountNamed("ThirdEffect"), 0u);
}

TEST_F(StartMenuTest, TheMenuFadesInWhenEnteredFromARoundPanelOrTheSplash) {
  using Round = MainSceneCanvasStatics;
  bool* const flags[] = {&Round::lostPanelWasTrue, &Round::pausePanelWasTrue, &Round::wonPanelWasTrue,
                         &CompanyNameScriptStatics::companyPanelWasTrue, nullptr};
  PlayerPrefs::SetInt("firstInstallSave", 1);
  for (bool* flag : flags) {
    SCOPED_TRACE(flag ? "a flag" : "no flag");
    Round::lostPanelWasTrue = Round::pausePanelWasTrue = Round::wonPanelWasTrue = false;
    CompanyNameScriptStatics::companyPanelWasTrue = false;
    if (flag) *flag = true;
    Enter("Start Scene");
    EXPECT_EQ(FadeAlpha() > 0.9f, flag != nullptr);
    EXPECT_FALSE(Round::lostPanelWasTrue);
    RunUntil(Time::time + 0.45);
    EXPECT_EQ(FadeAlpha(), 0);
    EXPECT_FALSE(CompanyNameScriptStatics::companyPanelWasTrue);
  }
}

TEST_F(StartMenuTest, AnOpenPanelCatchesThePointerOverTheMenuButtonsBehindIt) {
  EnterAsReturningPlayer();
  const Vec2 career = PixelOf(Any("StartButton")->Position().XY());
  auto tap = [&](Vec2 px) {
    PointerAt(px);
    PointerDown();
    Step();
    PointerUp();
    Step();
  };
  ASSERT_TRUE(Click("StatsPanelButton"));
  Step();
  tap(career);
  EXPECT_FALSE(On<StartSceneCanvas>("StartSceneManager")->Leaving());
  tap(PixelOf(Any("StatsBackButton")->Position().XY()));  // the panel's own button still works
  EXPECT_FALSE(Shown("StatsPanel"));
  tap(career);
  EXPECT_TRUE(On<StartSceneCanvas>("StartSceneManager")->Leaving());
}
