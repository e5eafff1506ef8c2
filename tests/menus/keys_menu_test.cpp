// The real menu and round scenes driven by keys and a pad: Back closes each screen as its back
// button does, the arrows reach every button of every screen (and nothing a screen covers), and
// an endless round keeps its keys while no panel is open.
#include <functional>
#include <set>

#include "menu_fixture.h"
#include "platform/Adverts.h"
#include "platform/KeyFocus.h"
#include "platform/LocalAdverts.h"
#include "platform/Watching.h"
#include "play/PlayerScriptEM.h"
#include "shop/ShopMovement.h"
#include "state/OptionsScriptStatics.h"

namespace {

class KeysMenuTest : public MenuFixture {
 protected:
  // Each case starts with a player who has not touched a key yet.
  void SetUp() override {
    MenuFixture::SetUp();
    KeyFocus::Forget();
  }
  void EnterMenu() {
    PlayerPrefs::SetInt("firstInstallSave", 1);
    Enter("Start Scene");
  }
  // One frame with the key pressed in it.
  void Press(Key k) {
    Input::State().keyPressed[static_cast<int>(k)] = true;
    Input::State().keyHeld[static_cast<int>(k)] = true;
    Step();
    Input::State().keyHeld[static_cast<int>(k)] = false;
  }
  std::string FocusName() {
    Button* b = KeyFocus::Focused();
    return KeyFocus::Showing() && b ? b->Object().Name() : "<none>";
  }
  int Clicks() { return Audio::PlayCount("button_click"); }
  void Slide() { Steps(30); }  // a page slide's 0.3 s, and a little more
  void WaitOutTheCard() {
    const double until = Time::unscaledTime + LocalAdverts::Current()->SecondsToClose();
    while (Time::unscaledTime < until) Step();
    Step();
  }
};

std::set<std::string> Names(const std::vector<Button*>& buttons) {
  std::set<std::string> out;
  for (Button* b : buttons) out.insert(b->Object().Name());
  return out;
}

// The buttons the arrows reach from `from`, walking every arrow from every button reached.
std::set<std::string> Walk(Button* from) {
  const std::vector<Button*> reach = KeyFocus::InReach();
  std::vector<Button*> todo{from};
  std::set<Button*> seen{from};
  while (!todo.empty()) {
    Button* b = todo.back();
    todo.pop_back();
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
      if (Button* n = KeyFocus::Neighbour(reach, *b, d); n && seen.insert(n).second) todo.push_back(n);
  }
  return Names({seen.begin(), seen.end()});
}

struct ScreenCase {
  const char* name;
  std::function<void()> open;
  std::vector<std::string> buttons;  // every button of the screen
  const char* lands;                 // where the ring shows first
};

}  // namespace

// Every screen, panels first: the arrows reach each of its buttons from where the ring lands, and
// no button of what it covers. In a round being played nothing is in reach.
TEST_F(KeysMenuTest, EveryScreenIsReachableWithTheArrowsAloneAndNothingBehindIt) {
  // The round just played and a best hard endless round are there to watch (the others are not,
  // and their buttons are passed over).
  struct Offers {
    Offers() { watching::Offers() = {{watching::kLastRound, watching::kReady}, {"endless-hard", watching::kReady}}; }
    ~Offers() { watching::Offers().clear(); }
  } offers;
  const std::vector<std::string> menu = {"StartButton",      "EndlessModeButton", "ShopButton",
                                         "StatsPanelButton", "OptionsButton",     "InfoButton",
                                         "MyInfoButton",     "ExitButton",        "MusicButton"};
  // A round being played: the pause button and the power-ups are the round's, the keys the ship's.
  for (const char* round : {"Level01", "EndlessMode"}) {
    SCOPED_TRACE(round);
    Restart();
    Enter(round);
    EXPECT_EQ(Names(KeyFocus::InReach()), std::set<std::string>{});
  }

  auto menuPanel = [this](const char* opener) {
    return [this, opener] {
      EnterMenu();
      ASSERT_TRUE(Click(opener));
      Step();
    };
  };
  const std::vector<ScreenCase> screens = {
      {"menu", [this] { EnterMenu(); }, menu, "StartButton"},
      {"statistics", menuPanel("StatsPanelButton"), {"WatchHardButton", "StatsBackButton"}, "WatchHardButton"},
      {"about", menuPanel("MyInfoButton"), {"MyInfoBackButton"}, "MyInfoBackButton"},
      {"options",
       menuPanel("OptionsButton"),
       {"FirstControllsButton", "SecondControllsButton", "LeftHandedButton", "SoundPageButton", "OptionsBackButton"},
       "FirstControllsButton"},
      {"options' sound and screen page",
       [this] {
         EnterMenu();
         ASSERT_TRUE(Click("OptionsButton"));
         Step();
         ASSERT_TRUE(Click("SoundPageButton"));
         Step();
       },
       {"MusicVolumeDownButton", "MusicVolumeUpButton", "EffectsVolumeDownButton", "EffectsVolumeUpButton",
        "ScreenShakeButton", "FewerFlashesButton", "ControlsPageButton", "OptionsBackButton"},
       "MusicVolumeDownButton"},
      {"difficulty",
       menuPanel("EndlessModeButton"),
       {"ExtremeButton", "HardButton", "MediumButton", "EasyButton", "EndlessBackButton"},
       "ExtremeButton"},
      {"shop page 1",
       menuPanel("ShopButton"),
       {"UseCursor1Button", "Cur1FRButton", "Cur1HTButton", "ShopNextButton", "ShopBackButton"},
       "UseCursor1Button"},
      {"shop page 2",
       [this] {
         EnterMenu();
         ASSERT_TRUE(Click("ShopButton"));
         Step();
         ASSERT_TRUE(Click("ShopMovement.NextButton"));
         Slide();
       },
       {"BuyCursor2Button", "ShopNextButton", "ShopBackPageButton", "ShopBackButton"},
       "BuyCursor2Button"},
      {"information page 1",
       menuPanel("InfoButton"),
       {"InfoPanel1NextButton", "InfoBackButton"},
       "InfoPanel1NextButton"},
      {"information page 4",
       [this] {
         EnterMenu();
         ASSERT_TRUE(Click("InfoButton"));
         for (const char* next : {"InfoPanel1NextButton", "InfoPanel2NextButton", "InfoPanel3NextButton"}) {
           Step();
           ASSERT_TRUE(Click(next));
           Slide();
         }
       },
       {"InfoPanel4BackButton", "InfoBackButton"},
       "InfoPanel4BackButton"},
      {"pause",
       [this] {
         Enter("Level01");
         Press(Key::Escape);
       },
       {"PausePanelContinueButton", "PausePanelHomeButton", "ExitButton"},
       "PausePanelContinueButton"},
      {"lost",
       [this] {
         Enter("Level01");
         Lose();
       },
       {"CareerRestartButton", "LostPanelHomeButton", "LostWatchButton", "LostAdButton"},
       "CareerRestartButton"},
      {"won",
       [this] {
         Enter("Level01");
         Win();
       },
       {"NextLevelButton", "WonPanelHomeButton", "WonWatchButton", "WonAdButton"},
       "NextLevelButton"},
      {"endless lost",
       [this] {
         Enter("EndlessMode");
         Lose();
       },
       {"EndlessRestartButton", "LostPanelHomeButton", "LostWatchButton", "LostAdButton"},
       "EndlessRestartButton"},
      {"advert card over the menu",
       [this] {
         EnterMenu();
         Advertisement::Show("video");
         Step();
       },
       {"CloseAdvertButton"},
       "CloseAdvertButton"},
  };
  for (const ScreenCase& s : screens) {
    SCOPED_TRACE(s.name);
    Restart();
    s.open();
    if (HasFatalFailure()) return;
    if (!KeyFocus::Showing()) Press(Key::Down);  // shows the ring where it lands
    EXPECT_EQ(FocusName(), s.lands);
    const std::set<std::string> reach = Names(KeyFocus::InReach());
    const std::set<std::string> want(s.buttons.begin(), s.buttons.end());
    EXPECT_EQ(reach, want);
    ASSERT_NE(KeyFocus::Focused(), nullptr);
    EXPECT_EQ(Walk(KeyFocus::Focused()), want);
  }
}

// Escape, a phone's back button and a pad's B (all read as Escape) close each of the menu's
// screens the way its back button does, with its click, wherever the screen's pages stand.
TEST_F(KeysMenuTest, BackClosesEachOfTheMenusScreensAsItsBackButtonDoes) {
  struct Case {
    const char* opener;
    const char* panel;
    std::vector<const char*> then;  // clicks after opening (paging)
    Key key;
  };
  const Case cases[] = {
      {"StatsPanelButton", "StatsPanel", {}, Key::Escape},
      {"MyInfoButton", "MyInfoPanel", {}, KeyForPad(PadButton::B)},
      {"OptionsButton", "OptionsPanel", {}, Key::Escape},
      {"EndlessModeButton", "EndlessModePanel", {}, KeyForPad(PadButton::B)},
      {"ShopButton", "ShopPanel", {"ShopMovement.NextButton", "ShopMovement.NextButton"}, Key::Escape},
      {"InfoButton", "InfoPanel", {"InfoPanel1NextButton"}, KeyForPad(PadButton::Back)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    EnterMenu();
    ASSERT_TRUE(Click(c.opener));
    for (const char* routine : c.then) {
      Step();
      ASSERT_TRUE(Click(routine));
      Slide();
    }
    Step();
    ASSERT_TRUE(Shown(c.panel));
    const int clicks = Clicks();
    Press(c.key);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(Shown("ShopPanelObjects"));
    // The menu is idle again: its panel buttons work (an open panel's flag would block them).
    ASSERT_TRUE(Click("StatsPanelButton"));
    Step();
    EXPECT_TRUE(Shown("StatsPanel"));
  }
}

TEST_F(KeysMenuTest, InTheMenuWithNothingOpenBackDoesNothing) {
  EnterMenu();
  Steps(5);
  const int clicks = Clicks();
  for (Key k : {Key::Escape, KeyForPad(PadButton::B), Key::Escape}) Press(k);
  for (const char* panel : {"StatsPanel", "InfoPanel", "MyInfoPanel", "ShopPanel", "OptionsPanel", "EndlessModePanel"})
    EXPECT_FALSE(Shown(panel)) << panel;
  EXPECT_EQ(Clicks(), clicks);
  EXPECT_FALSE(KeyFocus::Showing());
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_EQ(scene().Name(), "Start Scene");
  Steps(60);
  EXPECT_EQ(scene().Name(), "Start Scene");
}

// On the first run the options panel waits for a scheme and has no back button: Back leaves it.
TEST_F(KeysMenuTest, BackLeavesTheFirstRunsSchemeChoiceOpen) {
  Enter("Start Scene");
  ASSERT_TRUE(Shown("OptionsPanel"));
  Press(Key::Escape);
  EXPECT_TRUE(Shown("OptionsPanel"));
  // Picked with the keys, the back button comes and Back closes it.
  Press(Key::Enter);  // shows the ring on the first scheme
  ASSERT_EQ(FocusName(), "FirstControllsButton");
  Press(Key::Enter);
  Step();
  Press(Key::Escape);
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_EQ(FocusName(), "StartButton");  // the menu's first choice, not the button nearest the closed panel's
}

// An advert card takes Back only once it can be closed; Enter on its close button does the same.
TEST_F(KeysMenuTest, BackAndEnterCloseAnAdvertCardOnceItsCountdownHasRun) {
  for (Key k : {Key::Escape, Key::Enter}) {
    SCOPED_TRACE(static_cast<int>(k));
    EnterMenu();
    Advertisement::Show("video");
    Step();
    ASSERT_TRUE(LocalAdverts::Current()->IsOpen());
    Press(Key::Down);  // the ring on the card's close button
    Press(k);
    EXPECT_TRUE(LocalAdverts::Current()->IsOpen());
    WaitOutTheCard();
    Press(k);
    EXPECT_FALSE(LocalAdverts::Current()->IsOpen());
    Step();
    EXPECT_FALSE(Shown("AdvertCard"));
  }
}

// The pause panel closes with Back too; on its buttons Space presses, and the press never reaches
// the ship, while in play Space and the arrows are the ship's.
TEST_F(KeysMenuTest, AnEndlessRoundKeepsItsKeysWhileNoPanelIsOpenAndThePanelTakesThemWhileOpen) {
  Enter("EndlessMode");
  OptionsScriptStatics::AnalogControls = 0;
  Press(KeyForPad(PadButton::B));
  ASSERT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(FocusName(), "PausePanelContinueButton");  // Back opened it: the ring is there at once
  Press(Key::Escape);
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_EQ(Time::timeScale, 1);

  Press(Key::Escape);
  ASSERT_TRUE(Shown("PausePanel"));
  Press(Key::Space);  // presses Continue
  EXPECT_FALSE(Shown("PausePanel"));
  Steps(10);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 0) << "the Space that pressed Continue switched the ship's scheme";

  Press(Key::Space);
  Steps(3);
  EXPECT_EQ(OptionsScriptStatics::Scheme(), ControlScheme::kKeyboard);
  const float x = Find("Player")->Position().x;
  Input::State().keyHeld[static_cast<int>(Key::Right)] = true;
  Input::State().keyPressed[static_cast<int>(Key::Right)] = true;
  Steps(20);
  Input::State().keyHeld[static_cast<int>(Key::Right)] = false;
  EXPECT_GT(Find("Player")->Position().x, x + 1);
  EXPECT_FALSE(KeyFocus::Showing());
}

// Paging with the keys: the ring stays on the page arrow the player pressed, through the slides of
// the shop and of the information pages, so Enter pages on.
TEST_F(KeysMenuTest, EnterPagesOnThroughTheShopAndTheInformationPages) {
  EnterMenu();
  for (Key k : {Key::Down, Key::Down, Key::Left}) Press(k);  // shown on Career, then Statistics, Shop
  ASSERT_EQ(FocusName(), "ShopButton");
  Press(Key::Enter);
  ASSERT_TRUE(Shown("ShopPanel"));
  EXPECT_EQ(FocusName(), "UseCursor1Button");
  for (Key k : {Key::Right, Key::Right}) Press(k);  // a slot, then the arrow
  ASSERT_EQ(FocusName(), "ShopNextButton");
  for (int page = 2; page <= 3; ++page) {
    Press(Key::Enter);
    Slide();
    EXPECT_EQ(On<ShopMovement>("ShopManager")->currentPanel, page);
    EXPECT_EQ(FocusName(), "ShopNextButton");
  }
  Press(Key::Escape);
  ASSERT_FALSE(Shown("ShopPanel"));
  EXPECT_EQ(FocusName(), "ShopButton");  // back where the shop was opened from

  ASSERT_TRUE(Click("InfoButton"));
  Step();
  Press(Key::Right);  // shown on the first page's next arrow
  ASSERT_EQ(FocusName(), "InfoPanel1NextButton");
  for (const char* next : {"InfoPanel2NextButton", "InfoPanel3NextButton", "InfoPanel4BackButton"}) {
    Press(Key::Enter);
    Slide();
    EXPECT_EQ(FocusName(), next);
  }
  EXPECT_NEAR(Any("InfoPanel4")->Position().x, 0, 1e-3);
}
