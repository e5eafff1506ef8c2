// Keys and a controller's pad on the widget tree: which buttons the arrows reach, what Enter,
// Space and Escape press, and when the keys are left to the game.
#include <map>

#include "engine_fixture.h"
#include "platform/Camera.h"
#include "platform/KeyFocus.h"
#include "platform/Render.h"

namespace {

class KeyFocusTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::width = 1280;
    Screen::height = 720;
    Camera::position = {0, 0, -10};
  }

  // A button of `size` at `at` counting its clicks in `clicks[name]`; inside `panel` it belongs to
  // the panel's widget layer.
  Button* Make(const std::string& name, Vec2 at, Vec2 size = {2, 1}, SceneObject* panel = nullptr) {
    SceneObject* o = scene().CreateObject(name, panel);
    o->SetPosition({at.x, at.y, 0});
    if (!panel) o->AddComponent<Widget>();
    auto* img = o->AddComponent<Image>();
    img->size = size;
    img->order = 5;
    auto* b = o->AddComponent<Button>();
    b->Bind({"Menu", name, [this, name] { ++clicks[name]; }});
    return b;
  }
  // A panel in front of layer 0: a catcher over its area (unbound, as a panel's is), hidden.
  SceneObject* Panel(const std::string& name, Vec2 size) {
    SceneObject* p = scene().CreateObject(name);
    p->AddComponent<Widget>()->layer = 10;
    SceneObject* c = scene().CreateObject(name + "Blocker", p);
    c->AddComponent<Image>()->size = size;
    c->GetComponent<Image>()->order = 5;
    c->AddComponent<Button>()->interactable = false;
    p->SetActive(false);
    return p;
  }

  // One frame with `k` pressed in it; true when the key was left in the frame for the game.
  bool Key1(Key k) {
    InputState& in = Input::State();
    in.keyPressed[static_cast<int>(k)] = true;
    in.keyHeld[static_cast<int>(k)] = true;
    engine.Frame(0.02);
    const bool left = in.keyPressed[static_cast<int>(k)];
    in.BeginFrame();
    in.keyHeld[static_cast<int>(k)] = false;
    return left;
  }
  std::string FocusName() {
    Button* b = KeyFocus::Focused();
    return KeyFocus::Showing() && b ? b->Object().Name() : "<none>";
  }

  std::map<std::string, int> clicks;
};

// A screen laid out as a menu is: two wide buttons over a row of three, and a lone button in the
// top-left corner that no arrow points straight at.
TEST_F(KeyFocusTest, ArrowsGoToTheNearestButtonThatWayAndEveryButtonCanBeReached) {
  Make("Career", {-2, 1}, {3, 1})->focusFirst = true;
  Make("Endless", {2, 1}, {3, 1});
  Make("Shop", {-3, -1.5f}, {1, 1});
  Make("Stats", {0, -1.5f}, {1, 1});
  Make("Exit", {3, -1.5f}, {1, 1});
  Make("Music", {-7, 4}, {1, 1});
  Frames(1);
  const std::vector<Button*> reach = KeyFocus::InReach();
  ASSERT_EQ(reach.size(), 6u);
  auto named = [&](const std::string& n) {
    for (Button* b : reach)
      if (b->Object().Name() == n) return b;
    return static_cast<Button*>(nullptr);
  };
  struct Case {
    const char* from;
    Vec2 dir;
    const char* to;  // "" for no move
  };
  const Case cases[] = {
      {"Career", {1, 0}, "Endless"}, {"Endless", {-1, 0}, "Career"}, {"Career", {0, -1}, "Shop"},
      {"Endless", {0, -1}, "Exit"},  {"Shop", {1, 0}, "Stats"},      {"Stats", {0, 1}, "Career"},
      {"Exit", {0, 1}, "Endless"},   {"Shop", {0, -1}, ""},          {"Exit", {1, 0}, ""},
      {"Endless", {1, 0}, "Exit"},   {"Career", {0, 1}, "Music"},    {"Shop", {-1, 0}, "Music"},
      {"Music", {1, 0}, "Career"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    Button* got = KeyFocus::Neighbour(reach, *named(c.from), c.dir);
    EXPECT_EQ(got ? got->Object().Name() : std::string(), c.to);
  }

  // Through the keys: the first one only shows the ring, on the screen's first choice.
  EXPECT_FALSE(Key1(Key::Down));
  EXPECT_EQ(FocusName(), "Career");
  EXPECT_FALSE(Key1(Key::Down));
  EXPECT_EQ(FocusName(), "Shop");
  EXPECT_FALSE(Key1(Key::Right));
  EXPECT_EQ(FocusName(), "Stats");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyFocusTest, EnterSpaceAndPadAPressTheFocusedButtonOnceAndTakeTheKeyFromTheFrame) {
  Make("Continue", {0, 0});
  Button* locked = Make("Locked", {0, -2});
  locked->interactable = false;
  Frames(1);
  EXPECT_FALSE(Key1(Key::Enter));  // shows the ring
  EXPECT_EQ(clicks["Continue"], 0);
  EXPECT_FALSE(Key1(Key::Enter));
  EXPECT_FALSE(Key1(KeyForPad(PadButton::A)));
  EXPECT_FALSE(Key1(Key::Space));
  EXPECT_EQ(clicks["Continue"], 3);
  // A button that cannot be pressed now takes the focus but not the press.
  EXPECT_FALSE(Key1(Key::Down));
  EXPECT_EQ(FocusName(), "Locked");
  EXPECT_FALSE(Key1(Key::Enter));
  EXPECT_EQ(clicks["Locked"], 0);
}

// The round's own controls opt out: while they are all there is, the arrows, Space and Escape are
// the game's (Space switches an endless ship to the keys, Escape pauses).
TEST_F(KeyFocusTest, WithNothingInReachEveryKeyIsLeftToTheGame) {
  Make("Pause", {7, 4}, {1, 1})->focusable = false;
  Make("Shield", {7, -3}, {1, 1})->focusable = false;
  Frames(1);
  for (Key k : {Key::Space, Key::Up, Key::Left, Key::Enter, Key::Escape}) EXPECT_TRUE(Key1(k));
  EXPECT_FALSE(KeyFocus::Showing());
  EXPECT_TRUE(clicks.empty());
}

// Opening a panel puts the focus on it, the arrows never leave it for what it covers, Escape (a
// phone's back button, a pad's B) presses its back button, and the focus comes back to the button
// that opened it.
TEST_F(KeyFocusTest, APanelTakesTheFocusAndBackClosesItAndReturnsTheFocus) {
  SceneObject* panel = Panel("Options", {8, 6});
  Make("Play", {-2, 0})->focusFirst = true;
  Button* opener = Make("OptionsButton", {2, 0});
  opener->onClick = [panel] { panel->SetActive(true); };
  Make("Pointer", {-2, 1}, {2, 1}, panel);
  Make("Sticks", {2, 1}, {2, 1}, panel);
  Button* back = Make("OptionsBack", {-3, -2}, {1, 1}, panel);
  back->back = true;
  back->onClick = [panel] { panel->SetActive(false); };
  Frames(1);

  EXPECT_TRUE(Key1(Key::Escape));  // nothing open: Escape does nothing and shows nothing
  EXPECT_FALSE(KeyFocus::Showing());
  Key1(Key::Right);
  Key1(Key::Right);
  ASSERT_EQ(FocusName(), "OptionsButton");
  Key1(Key::Enter);
  ASSERT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(FocusName(), "Pointer");  // the one nearest the middle
  for (Key k : {Key::Down, Key::Right, Key::Right, Key::Up, Key::Left, Key::Left, Key::Left}) {
    Key1(k);
    EXPECT_NE(FocusName(), "Play");
    EXPECT_NE(FocusName(), "OptionsButton");
  }
  for (Key k : {Key::Escape, KeyForPad(PadButton::B)}) {
    if (!panel->ActiveSelf()) {
      Key1(Key::Enter);  // on the opener again
      ASSERT_TRUE(panel->ActiveSelf());
    }
    EXPECT_FALSE(Key1(k));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(FocusName(), "OptionsButton");
  }
}

TEST_F(KeyFocusTest, APointerMoveATapOrAClickHidesTheRingAndTheNextKeyShowsItWhereItWas) {
  Make("Left", {-2, 0});
  Make("Right", {2, 0});
  Frames(1);
  Key1(Key::Left);
  Key1(Key::Right);
  ASSERT_EQ(FocusName(), "Right");
  InputState& in = Input::State();
  auto hidesAndComesBack = [&](const char* how) {
    SCOPED_TRACE(how);
    Frames(1);
    in.BeginFrame();
    EXPECT_FALSE(KeyFocus::Showing());
    EXPECT_FALSE(Key1(Key::Left));  // shows it again without moving
    EXPECT_EQ(FocusName(), "Right");
  };
  in.pointer = {10, 10};
  hidesAndComesBack("mouse move");
  in.touches.push_back({1, {10, 10}, TouchPhase::Began});
  hidesAndComesBack("touch");
  in.touches.clear();
  in.pointerPressed = true;
  hidesAndComesBack("click");
  // A pointer that stays where it was is no use of it.
  Frames(3);
  EXPECT_TRUE(KeyFocus::Showing());
}

TEST_F(KeyFocusTest, LeftAndRightStepAControlThatStepsAndUpAndDownLeaveIt) {
  Button* slider = Make("Volume", {0, 1}, {4, 1});
  int value = 5;
  slider->onStep = [&value](int by) { value += by; };
  Make("Back", {0, -1});
  Frames(1);
  Key1(Key::Up);  // shows the ring on the nearer of the two to the middle
  Key1(Key::Up);
  ASSERT_EQ(FocusName(), "Volume");
  for (Key k : {Key::Right, Key::Right, Key::Left, Key::Right}) EXPECT_FALSE(Key1(k));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(FocusName(), "Volume");
  Key1(Key::Down);
  EXPECT_EQ(FocusName(), "Back");
}

// A bought ship's use button takes the buy button's place: the focus stays where the player was.
TEST_F(KeyFocusTest, AButtonHiddenUnderTheFocusHandsItToTheButtonInItsPlace) {
  Button* buy = Make("Buy", {0, -2});
  Button* use = Make("Use", {0, -2});
  use->Object().SetActive(false);
  buy->onClick = [&] {
    buy->Object().SetActive(false);
    use->Object().SetActive(true);
  };
  Make("Next", {5, 0});
  Make("Previous", {-5, 0});
  Frames(1);
  Key1(Key::Down);
  ASSERT_EQ(FocusName(), "Buy");
  Key1(Key::Enter);
  Frames(1);
  EXPECT_EQ(FocusName(), "Use");
  EXPECT_FLOAT_EQ(KeyFocus::CurrentRing().centre.y, -2);
  EXPECT_GT(KeyFocus::CurrentRing().size.x, 2);  // it stands out from the button
}

// Pages side by side that slide as one, each with its own next arrow: the arrow pressed slides
// away with its page, and once the slide is over the ring is on the next page's arrow, where the
// player pressed.
TEST_F(KeyFocusTest, AfterAPageSlideTheRingIsOnTheButtonThatCameToWhereThePlayerPressed) {
  SceneObject* row = scene().CreateObject("Pages");
  row->AddComponent<Widget>();
  Button* next1 = Make("Page1Next", {5, 0}, {1, 1}, row);
  Make("Page2Back", {-5 + 20, 0}, {1, 1}, row);
  Make("Page2Next", {5 + 20, 0}, {1, 1}, row);
  Make("Close", {-6, -3}, {1, 1});
  int slideFrames = 0;
  next1->onClick = [&] { slideFrames = 10; };
  Frames(1);
  Key1(Key::Right);
  ASSERT_EQ(FocusName(), "Page1Next");
  Key1(Key::Enter);
  bool hiddenOnTheWay = false;
  for (int i = 0; i < 14; ++i) {
    if (slideFrames > 0) {
      --slideFrames;
      row->SetPosition(row->Position() + Vec3{-2, 0, 0});
    }
    Frames(1);
    if (slideFrames > 0 && !KeyFocus::Showing()) hiddenOnTheWay = true;
  }
  EXPECT_TRUE(hiddenOnTheWay);
  EXPECT_EQ(FocusName(), "Page2Next");
  EXPECT_FLOAT_EQ(KeyFocus::CurrentRing().centre.x, 5);
}

}  // namespace
