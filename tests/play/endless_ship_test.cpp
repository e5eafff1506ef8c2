// The endless ship on the real "EndlessMode" scene: Space switching to the keyboard scheme after
// the scheme in use has run, keyboard moves and shots at two physics rates, the pointer right over
// the ship, the strict right half of the stick scheme, and how long the keyboard scheme lasts.
#include <cmath>

#include "../support/GameFixture.h"
#include "platform/LocalAdverts.h"
#include "play/PlayerScriptEM.h"
#include "state/HealthScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {
using Options = OptionsScriptStatics;

void HoldAxis(int axis, float value) {
  Input::State().axisOverridden[axis] = true;
  Input::State().axisOverride[axis] = value;
}
void PressSpace() {
  Input::State().keyPressed[static_cast<int>(Key::Space)] = true;
  Input::State().keyHeld[static_cast<int>(Key::Space)] = true;
}
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

class EndlessShipTest : public GameFixture {
 protected:
  void Enter() {
    StartSceneCanvasStatics::medium = true;
    Load("EndlessMode");
    SilenceSpawner();
    Step();
    ship = Find("Player");
    player = ship->GetComponent<PlayerScriptEM>();
    ASSERT_NE(player, nullptr);
    HealthScriptStatics::currentHelth = 1000;
    ship->SetPosition({0, 0, 0});
  }
  // One frame of exactly one physics step.
  void OneStep() {
    Step(Time::fixedDeltaTime);
    ASSERT_EQ(engine.StepsLastFrame(), 1);
  }
  float Heading() { return Find("PlayerRotation")->Rotation(); }
  // The newest of the ship's shots.
  SceneObject* LastShot() {
    SceneObject* last = nullptr;
    for (auto* o : scene().AllObjects())
      if (o->CompareTag("Bullet") && !o->IsDestroyed()) last = o;
    return last;
  }

  SceneObject* ship = nullptr;
  PlayerScriptEM* player = nullptr;
};

TEST_F(EndlessShipTest, SpaceSwitchesToTheKeyboardAfterTheSchemeInUseHasRunInThatStep) {
  Enter();
  Time::fixedDeltaTime = 0.02f;
  for (int scheme : {0, 1}) {
    SCOPED_TRACE(scheme == 0 ? "pointer" : "sticks");
    Options::AnalogControls = scheme;
    ship->SetPosition({0, 0, 0});
    HoldAxis(1, 1);  // the keyboard routine moves 15 a second upwards
    Vec2 first{};
    if (scheme == 0) {
      PointerAt(PixelOf({3, 0}));
      PointerDown();
      first = {3 * ShipBase::kFollowSpeed * 0.02f, 0};  // the pointer's pull comes first
    } else {
      const Vec2 down = PixelOf({-5, -2});
      TouchAt(7, TouchPhase::Began, down);
      OneStep();
      ship->SetPosition({0, 0, 0});
      TouchAt(7, TouchPhase::Moved, PixelOf({-3, -2}));  // full pull to the right
      first = {ShipBase::kStickSpeed * 0.02f, 0};
    }
    PressSpace();
    OneStep();
    EXPECT_EQ(Options::AnalogControls, 3);
    EXPECT_NEAR(ship->Position().x, first.x, 1e-4);
    EXPECT_NEAR(ship->Position().y, PlayerScriptEM::kKeyboardSpeed * 0.02f, 1e-4);
    EXPECT_FALSE(player->outSider1->ActiveSelf()) << "the keyboard routine hides the sticks after them";
    PointerUp();
    NoTouches();
    Step();
  }
}

TEST_F(EndlessShipTest, KeyboardMovesFifteenASecondAndFiresTowardThePointerAtFiftyAndSixtySteps) {
  for (float stepLength : {1.f / 50, 1.f / 60}) {
    SCOPED_TRACE(stepLength);
    Enter();
    Time::fixedDeltaTime = stepLength;
    Options::AnalogControls = 3;
    ship->SetPosition({-4, 0, 0});
    HoldAxis(0, 1);
    PointerAt(PixelOf({6, 0}));
    PointerDown();
    const int shotsBefore = Audio::PlayCount("shot");
    StepPhysics(stepLength);
    // The first shot leaves at once toward the pointer, 500 a second per step, with no enemy about.
    SceneObject* shot = LastShot();
    ASSERT_NE(shot, nullptr);
    const Vec2 v = shot->GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(v.x, PlayerScriptEM::kKeyboardShotSpeed * stepLength, 1e-3);
    EXPECT_NEAR(v.y, 0, 1e-4);
    EXPECT_NEAR(Heading(), 0, 1e-3);
    // Each physics step moves the ship 15 a second along the axis; fire keeps to 3 a second.
    int steps = engine.StepsLastFrame();
    while (steps < static_cast<int>(std::lround(0.5f / stepLength))) {
      Step(stepLength);
      steps += engine.StepsLastFrame();
    }
    EXPECT_NEAR(ship->Position().x, -4 + PlayerScriptEM::kKeyboardSpeed * stepLength * static_cast<float>(steps), 1e-3);
    EXPECT_EQ(Audio::PlayCount("shot") - shotsBefore, 2);
    // The button up: the ship still moves on its axes and turns toward the pointer.
    PointerUp();
    PointerAt(PixelOf({ship->Position().x, 4}));
    const float x = ship->Position().x;
    StepPhysics(stepLength);
    EXPECT_NEAR(Heading(), 90, 1e-2);
    EXPECT_NEAR(ship->Position().x,
                x + PlayerScriptEM::kKeyboardSpeed * stepLength * static_cast<float>(engine.StepsLastFrame()), 1e-3);
    HoldAxis(0, 0);
    TearDown();
    SetUp();
  }
}

TEST_F(EndlessShipTest, APointerRightOverTheShipTurnsItToZeroAndFiresAShotThatStandsStill) {
  Enter();
  Options::AnalogControls = 3;
  Find("PlayerRotation")->SetRotation(40);
  PointerAt(PixelOf({0, 0}));
  PointerDown();
  OneStep();
  EXPECT_EQ(Heading(), 0);
  SceneObject* shot = LastShot();
  ASSERT_NE(shot, nullptr);
  const Vec2 v = shot->GetComponent<Rigidbody>()->Velocity();
  EXPECT_EQ(v.x, 0);
  EXPECT_EQ(v.y, 0);
  Steps(30);
  for (auto* o : scene().AllObjects()) ASSERT_TRUE(Finite(o->Position())) << o->Name();
  EXPECT_TRUE(std::isfinite(Heading()));
}

TEST_F(EndlessShipTest, AFingerExactlyAtHalfTheWidthStartsNoRightStick) {
  Enter();
  Options::AnalogControls = 1;
  const float half = static_cast<float>(Screen::width / 2);
  TouchAt(3, TouchPhase::Began, {half, 100});
  OneStep();
  EXPECT_EQ(player->startingPoint2.x, 0);
  EXPECT_EQ(player->startingPoint2.y, 0);
  NoTouches();
  Step();
  TouchAt(4, TouchPhase::Began, {half + 1, 100});
  OneStep();
  const Vec3 world = Camera::ScreenToWorldPoint({half + 1, 100, Camera::position.z});
  EXPECT_NEAR(player->startingPoint2.x, world.x, 1e-4);
}

// A Space press in a frame with no physics step waits for the next step; a press made just before
// the ship is destroyed is dropped with the round, so the continue bought with an advert goes on
// in the scheme the player had. With the ship alive the kept press still switches.
TEST_F(EndlessShipTest, ASpacePressKeptFromAFrameWithoutAStepEndsWithTheShip) {
  Enter();
  Time::fixedDeltaTime = 0.02f;
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "destroyed before the next step" : "alive");
    Options::AnalogControls = 0;
    Step(0.001);
    while (engine.StepsLastFrame() != 0) Step(0.001);  // a frame that ran no step
    PressSpace();
    Step(0.001);
    ASSERT_EQ(engine.StepsLastFrame(), 0);
    if (!destroyed) {
      StepPhysics();
      EXPECT_EQ(Options::AnalogControls, 3);
      continue;
    }
    HealthScriptStatics::currentHelth = 0;
    Step(0.001);
    ASSERT_TRUE(PlayerScriptEMStatics::playerKilled);
    // The lost panel's advert, its card closed once it may be, and the after-advert button.
    ASSERT_TRUE(engine.ClickRoutine("ShowRewardedVideo"));
    LocalAdverts& card = *LocalAdverts::Current();
    ASSERT_TRUE(card.IsOpen());
    while (!card.CanClose()) Step();
    Step();
    ASSERT_TRUE(engine.ClickRoutine("CloseAdvert"));
    ASSERT_TRUE(engine.ClickRoutine("AfterAdPanelButton"));
    Steps(3);
    ASSERT_FALSE(PlayerScriptEMStatics::playerKilled);
    HealthScriptStatics::currentHelth = 1000;
    Steps(5);
    EXPECT_EQ(Options::AnalogControls, 0);
  }
}

// The round scenes do not save, so the keyboard scheme lives in memory: it lasts through an
// endless restart, and the menu's saving behaviour puts back the stored scheme.
TEST_F(EndlessShipTest, TheKeyboardSchemeLastsThroughARestartAndTheMenuPutsBackTheStoredOne) {
  PlayerPrefs::SetInt("AnalogControlsSave", 1);
  PlayerPrefs::SetInt("firstInstallSave", 1);
  Load("Start Scene");
  Step();
  ASSERT_EQ(Options::AnalogControls, 1);
  // Presses the button and steps until the scene it loads has replaced this one.
  auto loadBy = [&](const std::string& routine, const std::string& scene) {
    const SceneObject* manager = Find("GameManager");
    const uint64_t old = manager ? manager->Serial() : 0;
    auto replaced = [&] {
      const SceneObject* now = Find("GameManager");
      return engine.GetScene().Name() == scene && (!now || now->Serial() != old);
    };
    ASSERT_TRUE(engine.ClickRoutine(routine)) << routine;
    for (int i = 0; i < 120 && !replaced(); ++i) Step();
    ASSERT_EQ(engine.GetScene().Name(), scene) << routine;
    Step();
  };
  ASSERT_TRUE(engine.ClickRoutine("EndlessModeButton"));
  Step();
  loadBy("ExtremeButton", "EndlessMode");
  EXPECT_TRUE(StartSceneCanvasStatics::extreme);
  EXPECT_FALSE(StartSceneCanvasStatics::startPanelWasTrue) << "the endless spawner took the menu's flag";
  EXPECT_GT(Find("BlackPhoto")->GetComponent<SpriteRenderer>()->color.a, 0) << "and fades the round in";
  PressSpace();
  StepPhysics();
  EXPECT_EQ(Options::AnalogControls, 3);

  HealthScriptStatics::currentHelth = 0;
  Step();
  loadBy("EndlessRestartButton", "EndlessMode");
  EXPECT_EQ(Options::AnalogControls, 3) << "through the restart";
  // The new round's ship steers by the keyboard.
  SilenceSpawner();
  Find("Player")->SetPosition({0, 0, 0});
  HoldAxis(0, 1);
  RunUntil(Time::time + 0.2);
  EXPECT_GT(Find("Player")->Position().x, 2);
  HoldAxis(0, 0);

  HealthScriptStatics::currentHelth = 0;
  Step();
  loadBy("LostPanelHomeButton", "Start Scene");
  EXPECT_EQ(Options::AnalogControls, 1) << "the menu loaded the stored scheme";
  ASSERT_TRUE(engine.ClickRoutine("EndlessModeButton"));
  Step();
  loadBy("ExtremeButton", "EndlessMode");
  EXPECT_EQ(Options::AnalogControls, 1);
}
