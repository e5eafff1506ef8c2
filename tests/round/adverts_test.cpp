// Adverts on the real scenes: the round interstitial's counter across rounds and panels, the two
// rewarded adverts with their guards and the no-advert path, the menu interstitial, and the local
// advert layer's card (its countdown, Escape, the input it takes, game time going on under it).
#include "platform/Adverts.h"

#include "../menus/menu_fixture.h"
#include "../support/CaseName.h"
#include "menus/StartSceneAdsManager.h"
#include "platform/Format.h"
#include "platform/LocalAdverts.h"
#include "round/AdsManager.h"
#include "state/AdsManagerStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/StatsPanelStatics.h"

namespace {
using Ads = AdsManagerStatics;
using Levels = LevelsScriptStatics;
using Health = HealthScriptStatics;
using Stats = StatsPanelStatics;
using Money = MoneyScriptStatics;

class AdvertsTest : public MenuFixture {
 protected:
  static constexpr double kCoarse = 0.05;  // long waits step 20 frames a second

  void EnterQuietRound() {
    Enter("Level01");
    SilenceSpawner();
  }
  int Shows(const std::string& placement) { return Advertisement::ShowCount(placement); }
  LocalAdverts& Layer() { return *LocalAdverts::Current(); }
  bool CardOpen() { return Layer().IsOpen(); }
  // Waits out the open card's countdown and closes it with its button.
  void CloseCard() {
    ASSERT_TRUE(CardOpen());
    const double until = Time::unscaledTime + Layer().SecondsToClose();
    while (Time::unscaledTime < until) Step();
    Step();
    ASSERT_TRUE(Click("CloseAdvert"));
    Step();
  }
  void StepSeconds(double seconds, double dt = kFrame) {
    const double until = Time::unscaledTime + seconds;
    while (Time::unscaledTime + 1e-9 < until) Step(dt);
  }
};

}  // namespace

TEST_F(AdvertsTest, RoundCounterCarriesOverAndTheInterstitialWaitsForTheFirstPanelAfterSixty) {
  EnterQuietRound();
  RunUntil(40, kCoarse);
  const int counted = Ads::nextAdShowTime;
  EXPECT_GE(counted, 39);
  Lose();
  EXPECT_EQ(Shows("video"), 0);  // below 60 at the panel: none
  ASSERT_TRUE(Click("CareerRestartButton"));
  ASSERT_GT(StepUntilLoaded(), 0);
  SilenceSpawner();
  EXPECT_EQ(Ads::nextAdShowTime, counted);  // the next round goes on from there

  RunUntil(Time::time + 65 - counted, kCoarse);
  EXPECT_EQ(Ads::nextAdShowTime, 60);
  EXPECT_EQ(Shows("video"), 0);  // due, but no panel yet
  Lose();
  EXPECT_EQ(Shows("video"), 1);
  EXPECT_EQ(Ads::nextAdShowTime, 0);
  EXPECT_EQ(Layer().OpenPlacement(), "video");
  RunUntil(Time::time + 5, kCoarse);
  EXPECT_EQ(Ads::nextAdShowTime, 0);  // no counting again until the next round scene
  EXPECT_EQ(Shows("video"), 1);
}

TEST_F(AdvertsTest, ALostPanelLeftOpenShowsTheInterstitialAsSoonAsTheCounterReachesSixty) {
  Ads::nextAdShowTime = 55;
  EnterQuietRound();
  Lose();
  RunUntil(4.9);
  EXPECT_EQ(Shows("video"), 0);
  while (Ads::nextAdShowTime < 60 && Time::time < 6) Step();
  // In the frame the counter reaches 60 its own frame's check has already run; the next one shows.
  EXPECT_EQ(Shows("video"), 0);
  Step();
  EXPECT_EQ(Shows("video"), 1);
  EXPECT_TRUE(Shown("LostPanel"));
}

TEST_F(AdvertsTest, ALostPanelAdvertCountsOneLossAndTheContinueGivesFullHealthBack) {
  EnterQuietRound();
  const int losses = Stats::totalLostsInt;
  Lose();
  ASSERT_TRUE(Click("ShowRewardedVideo"));
  EXPECT_EQ(Stats::totalLostsInt, losses + 1);
  EXPECT_EQ(Shows("rewardedVideo"), 1);
  EXPECT_FALSE(Ads::rewardedAdIsRunning);
  RunUntil(Time::time + 0.45);
  EXPECT_FALSE(Shown("AfterAdPanel"));
  RunUntil(Time::time + 0.1);
  EXPECT_TRUE(Ads::rewardedAdIsRunning);
  EXPECT_TRUE(Shown("AfterAdPanel"));
  EXPECT_FALSE(Shown("LostPanel"));           // hidden every frame while the continue is pending
  EXPECT_FALSE(Click("AfterAdPanelButton"));  // the card is still in front of it
  CloseCard();
  ASSERT_TRUE(Click("AfterAdPanelButton"));
  Step();
  EXPECT_FLOAT_EQ(Health::currentHelth, Health::startingHealth);
  EXPECT_FALSE(Ads::rewardedAdIsRunning);
  EXPECT_FALSE(MainSceneCanvasStatics::lostPanelIsTrue);
  EXPECT_FALSE(Shown("LostPanel"));
  EXPECT_FALSE(Shown("AfterAdPanel"));
  EXPECT_EQ(Stats::totalLostsInt, losses + 1);

  // A later defeat and a restart count another loss.
  Lose();
  EXPECT_TRUE(Shown("LostPanel"));
  ASSERT_TRUE(Click("CareerRestartButton"));
  EXPECT_EQ(Stats::totalLostsInt, losses + 2);
}

TEST_F(AdvertsTest, TheWonPanelAdvertPaysOnceAndTheLevelGoesTwoPastTheOneWon) {
  Money::MoneyAmount = 50;
  EnterQuietRound();
  const float target = Levels::wantedKilledEnemiesNum;
  Win();
  Step();
  const float money = Money::MoneyAmount, earned = Levels::earnedMoneyPerGame;
  const std::string line = Text("WonEarnedMoneyText");
  EXPECT_EQ(Text("PassedLevelText"), "Level 1 Passed");
  ASSERT_TRUE(Click("WonShowRewardedVideo"));
  EXPECT_EQ(Shows("rewardedVideo"), 1);
  RunUntil(Time::time + 0.45);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money);  // nothing before the wait ends
  RunUntil(Time::time + 0.1);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money + 100);
  EXPECT_FLOAT_EQ(Levels::earnedMoneyPerGame, earned + 100);
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, 2);
  EXPECT_FLOAT_EQ(Levels::nextLevelFloat, 3);
  EXPECT_EQ(Text("PassedLevelText"), "Level 2 Passed");
  Step();
  EXPECT_EQ(Text("WonEarnedMoneyText"), "+" + *FormatAmount(earned + 100));
  EXPECT_NE(Text("WonEarnedMoneyText"), line);
  EXPECT_EQ(Text("WonAdButton Text"), "Watched");
  EXPECT_FALSE(On<Button>("WonAdButton")->interactable);
  EXPECT_EQ(Stats::totalLostsInt, 0);  // a won-panel advert is no loss

  CloseCard();
  ASSERT_TRUE(Click("NextLevelButton"));
  ASSERT_GT(StepUntilLoaded(), 0);
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, 3);
  EXPECT_FLOAT_EQ(Levels::wantedKilledEnemiesNum, target + 3);    // the target rose once
  EXPECT_EQ(Text("WonAdButton Text"), "Advert: +100 & a Level");  // a new won panel offers it again
}

TEST_F(AdvertsTest, APausedGamePostponesTheReward) {
  EnterQuietRound();
  Win();
  const float money = Money::MoneyAmount;
  ASSERT_TRUE(Click("WonShowRewardedVideo"));
  Time::timeScale = 0;
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money);
  EXPECT_TRUE(On<AdsManager>("AdsManager")->WonRewardPending());
  Time::timeScale = 1;
  StepSeconds(0.55);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money + 100);
}

namespace {
struct NoAdvertCase {
  const char* routine;
  bool won;
};
void PrintTo(const NoAdvertCase& c, std::ostream* os) { *os << c.routine; }
class NoAdvertTest : public AdvertsTest, public ::testing::WithParamInterface<NoAdvertCase> {};
}  // namespace

TEST_P(NoAdvertTest, ShowsThePopUpForOneSecondAndChangesNothingElse) {
  AdvertSettings::ready = false;
  EnterQuietRound();
  if (GetParam().won) Win();
  else Lose();
  Step();
  const float money = Money::MoneyAmount, level = Levels::currentLevelFloat;
  const int losses = Stats::totalLostsInt;
  ASSERT_TRUE(Click(GetParam().routine));
  Step();
  EXPECT_EQ(CountNamed("FailedAdPopUp"), 1u);
  EXPECT_TRUE(Shown("FailedAdPopUpText"));
  EXPECT_EQ(Text("FailedAdPopUpText"), "No advert available right now");
  RunUntil(Time::time + 0.9);
  EXPECT_EQ(CountNamed("FailedAdPopUp"), 1u);
  RunUntil(Time::time + 0.15);
  EXPECT_EQ(CountNamed("FailedAdPopUp"), 0u);
  EXPECT_TRUE(Advertisement::ShowCounts().empty());
  EXPECT_FALSE(CardOpen());
  EXPECT_EQ(Stats::totalLostsInt, losses);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money);
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, level);
  EXPECT_FALSE(Ads::rewardedAdIsRunning);
  EXPECT_FALSE(Shown("AfterAdPanel"));
  EXPECT_TRUE(Shown(GetParam().won ? "WonPanel" : "LostPanel"));
  EXPECT_NE(Text(GetParam().won ? "WonAdButton Text" : "LostAdButton Text"), "Watched");
}

INSTANTIATE_TEST_SUITE_P(BothButtons, NoAdvertTest,
                         ::testing::Values(NoAdvertCase{"ShowRewardedVideo", false},
                                           NoAdvertCase{"WonShowRewardedVideo", true}),
                         testing_support::NamedBy<&NoAdvertCase::routine>{});

// A phone's network can take a moment to cover the game, so a second tap may reach the button
// while the first press's wait runs: one advert, one reward and one counted loss.
TEST_F(AdvertsTest, ASecondPressDuringTheWaitIsIgnored) {
  EnterQuietRound();
  Lose();
  const int losses = Stats::totalLostsInt;
  ASSERT_TRUE(Press("ShowRewardedVideo"));
  RunUntil(Time::time + 0.1);
  ASSERT_TRUE(Press("ShowRewardedVideo"));
  RunUntil(Time::time + 1);
  EXPECT_EQ(Shows("rewardedVideo"), 1);
  EXPECT_EQ(Stats::totalLostsInt, losses + 1);
  EXPECT_EQ(Layer().Waiting(), 0);

  Restart();
  EnterQuietRound();
  Win();
  const float money = Money::MoneyAmount;
  ASSERT_TRUE(Press("WonShowRewardedVideo"));
  RunUntil(Time::time + 0.1);
  ASSERT_TRUE(Press("WonShowRewardedVideo"));
  RunUntil(Time::time + 1);
  EXPECT_EQ(Shows("rewardedVideo"), 1);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money + 100);
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, 2);
}

TEST_F(AdvertsTest, TheWonRewardIsPaidOnceEvenWhenPressedInTheFrameBeforeTheButtonTurns) {
  EnterQuietRound();
  Win();
  const float money = Money::MoneyAmount;
  ASSERT_TRUE(Press("WonShowRewardedVideo"));
  while (Money::MoneyAmount == money && Time::time < 2) Step();
  ASSERT_FLOAT_EQ(Money::MoneyAmount, money + 100);
  ASSERT_NE(Text("WonAdButton Text"), "Watched");  // the frame before it turns
  ASSERT_TRUE(Press("WonShowRewardedVideo"));
  RunUntil(Time::time + 1);
  EXPECT_FLOAT_EQ(Money::MoneyAmount, money + 100);
  EXPECT_FLOAT_EQ(Levels::currentLevelFloat, 2);
  EXPECT_EQ(Shows("rewardedVideo"), 1);
  EXPECT_EQ(Text("WonAdButton Text"), "Watched");
}

TEST_F(AdvertsTest, MenuInterstitialAtNinetySecondsThenEveryNinety) {
  Enter("Start Scene");
  RunUntil(89.9, kCoarse);
  EXPECT_EQ(Shows("video"), 0);
  RunUntil(90.1, kCoarse);
  EXPECT_EQ(Shows("video"), 1);
  CloseCard();
  RunUntil(179.9, kCoarse);
  EXPECT_EQ(Shows("video"), 1);
  RunUntil(180.2, kCoarse);
  EXPECT_EQ(Shows("video"), 2);
}

TEST_F(AdvertsTest, AMenuEnteredAtTwoHundredSecondsShowsOneAtOnceAndTheNextAtTwoNinety) {
  Time::time = 200;
  Enter("Start Scene");
  EXPECT_EQ(Shows("video"), 1);
  EXPECT_NEAR(On<StartSceneAdsManager>("StartSceneAdsManager")->NextShowTime(), 290, 0.1);
  RunUntil(289.9, kCoarse);
  EXPECT_EQ(Shows("video"), 1);
  RunUntil(290.2, kCoarse);
  EXPECT_EQ(Shows("video"), 2);
}

// With no advert ready a show is a show that does not happen: the round interstitial, the menu
// interstitial and either placement asked for directly open no card, the counters go on as after a
// show, and the panels' buttons take taps at once.
TEST_F(AdvertsTest, WithNoAdvertReadyNoPlacementOpensACardAndPlayGoesOn) {
  AdvertSettings::ready = false;
  Ads::nextAdShowTime = 60;
  EnterQuietRound();
  Lose();
  EXPECT_EQ(Shows("video"), 1);
  EXPECT_EQ(Ads::nextAdShowTime, 0);
  EXPECT_FALSE(CardOpen());
  for (const char* placement : {"video", "rewardedVideo"}) {
    Advertisement::Show(placement);
    Step();
    EXPECT_FALSE(CardOpen()) << placement;
    EXPECT_EQ(CountNamed("AdvertCard"), 0u) << placement;
  }
  EXPECT_EQ(Layer().Waiting(), 0);
  ASSERT_TRUE(Click("CareerRestartButton"));

  Time::time = 200;
  Enter("Start Scene");
  EXPECT_EQ(Shows("video"), 3);
  EXPECT_NEAR(On<StartSceneAdsManager>("StartSceneAdsManager")->NextShowTime(), 290, 0.1);
  EXPECT_FALSE(CardOpen());
  EXPECT_TRUE(Click("FirstControllsFunction"));
}

// The local layer's card.
namespace {
struct CardCase {
  const char* placement;
  float closesAfter;
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.placement; }
class AdvertCardTest : public AdvertsTest, public ::testing::WithParamInterface<CardCase> {};
}  // namespace

TEST_P(AdvertCardTest, ClosesOnlyAfterItsCountdownByButtonOrEscapeAndGameTimeGoesOn) {
  EnterQuietRound();
  const CardCase& c = GetParam();
  for (bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Escape" : "close button");
    Advertisement::Show(c.placement);
    EXPECT_FALSE(Any("CloseAdvertButton")->GetComponent<Button>()->interactable) << "not even before its first frame";
    Step();
    ASSERT_TRUE(CardOpen());
    EXPECT_EQ(Text("AdvertLabelText"), "TEST ADVERT");
    EXPECT_EQ(Text("AdvertPlacementText"), std::string("Placement: ") + c.placement);
    EXPECT_EQ(Text("CloseAdvertButton Text"), "Close in " + std::to_string(static_cast<int>(c.closesAfter)));
    const double gameStart = Time::time;
    // Before the countdown has run neither the button nor Escape closes it, and Escape does not
    // reach the round (it would pause it).
    StepSeconds(c.closesAfter - 0.1);
    EXPECT_FALSE(Click("CloseAdvert"));
    Input::State().keyPressed[static_cast<int>(Key::Escape)] = true;
    Step();
    EXPECT_TRUE(CardOpen());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_GT(Time::time - gameStart, c.closesAfter - 0.2);  // game time went on
    StepSeconds(0.15);
    EXPECT_EQ(Text("CloseAdvertButton Text"), "Close");
    if (byEscape) {
      Input::State().keyPressed[static_cast<int>(Key::Escape)] = true;
      Step();
    } else {
      ASSERT_TRUE(Click("CloseAdvert"));
    }
    Step();
    EXPECT_FALSE(CardOpen());
    EXPECT_EQ(CountNamed("AdvertCard"), 0u);
    EXPECT_FALSE(Shown("PausePanel"));  // the closing Escape was the card's too
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, AdvertCardTest,
                         ::testing::Values(CardCase{"video", 1}, CardCase{"rewardedVideo", 3}),
                         testing_support::NamedBy<&CardCase::placement>{});

TEST_F(AdvertsTest, TheCardTakesAllInputWhileOpenAndOutlivesASceneLoad) {
  EnterQuietRound();
  Advertisement::Show("video");
  Step();
  // No button behind it can be pressed, by a tap or a scripted click.
  EXPECT_FALSE(Click("PauseButton"));
  const Vec3 pause = On<Button>("PauseButton")->Object().Position();
  PointerAt(PixelOf({pause.x, pause.y}));
  PointerDown();
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0));  // the ship sees no held pointer
  PointerUp();
  Step();
  EXPECT_EQ(Time::timeScale, 1);
  Input::State().keyHeld[static_cast<int>(Key::Right)] = true;
  Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);

  // A second show waits for the first card; the card stays over a scene load.
  Advertisement::Show("rewardedVideo");
  engine.RequestLoad("Start Scene");
  Step();
  EXPECT_EQ(scene().Name(), "Start Scene");
  EXPECT_TRUE(Shown("AdvertCard"));
  EXPECT_EQ(Layer().Waiting(), 1);
  CloseCard();
  EXPECT_EQ(Layer().OpenPlacement(), "rewardedVideo");
  EXPECT_EQ(CountNamed("AdvertCard"), 1u);
}

TEST_F(AdvertsTest, ABadIdentifierLeavesTheServiceWithoutAdverts) {
  Advertisement::Initialize("12345", true);
  EXPECT_FALSE(Advertisement::IsReady());
  Advertisement::Show("video");
  EXPECT_FALSE(CardOpen());
  EXPECT_NE(Engine::LogLines().front().find("refuses the game identifier \"12345\""), std::string::npos);
  AdvertSettings::testMode = false;
  EnterQuietRound();  // the round initialises the service from the settings
  EXPECT_TRUE(Advertisement::IsReady());
  Advertisement::Show("video");
  Step();
  EXPECT_EQ(Text("AdvertLabelText"), "Advert");  // out of test mode: no test label
  EXPECT_FALSE(Any("AdvertPlacementText"));
}
