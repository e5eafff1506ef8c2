// The stand-alone sticks, placed on objects of the real "Level01" scene: which half of the screen
// each one takes, how far a pull moves, and the finger tracking of PlayerMovement.
#include "../support/GameFixture.h"
#include "play/JoyStick.h"

class SticksTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadQuietRound();
  }
  // A stick object with its knob and base; returns the stick's own object.
  template <class T>
  SceneObject* Build(T*& stick) {
    SceneObject* o = scene().CreateObject("StickOwner");
    stick = o->AddComponent<T>();
    base = scene().CreateObject("Base");
    base->SetPosition({-5, -3, 0});
    knob = scene().CreateObject("Knob");
    stick->circle = knob;
    stick->bigCircle = base;
    return o;
  }
  // Drops every touch but index 0.
  static void NoTouchesButFirst() { Input::State().touches.resize(1); }
  static constexpr double kStep = 0.02;  // one physics step per frame
  SceneObject* base = nullptr;
  SceneObject* knob = nullptr;
};

TEST_F(SticksTest, EachStickTakesItsHalfOfTheScreen) {
  const float half = static_cast<float>(Screen::width / 2);
  const float ppu = Camera::PixelsPerUnit();
  enum Kind { kMove, kAim, kFollow };
  const struct {
    Kind kind;
    float x;
    bool responds;
  } rows[] = {{kMove, half - 1, true}, {kMove, half, false},  {kAim, half - 1, true},
              {kAim, half, false},     {kFollow, half, true}, {kFollow, half + 1, false}};
  for (auto r : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << r.kind << " x " << r.x);
    NoTouches();
    SceneObject* owner = nullptr;
    SceneObject* turned = scene().CreateObject("Turned");
    if (r.kind == kMove) {
      JoyStick* s;
      owner = Build(s);
    } else if (r.kind == kAim) {
      JoyStickAim* s;
      owner = Build(s);
    } else {
      PlayerMovement* s;
      owner = Build(s);
      s->playerRotation = turned;
    }
    TouchAt(0, TouchPhase::Began, {r.x, 300});
    Step(kStep);
    TouchAt(0, TouchPhase::Moved, {r.x, 300 + ppu});  // one unit straight up
    Steps(10, kStep);
    const bool moved = owner->Position().y > 0.5f;
    const bool turnedUp = std::abs((r.kind == kFollow ? turned : owner)->Rotation() - 90) < 1e-3f;
    if (r.kind == kAim) {
      EXPECT_EQ(turnedUp, r.responds);
      EXPECT_EQ(owner->Position().Magnitude(), 0);
    } else {
      EXPECT_EQ(moved, r.responds);
    }
    if (r.kind == kFollow) {
      EXPECT_EQ(turnedUp, r.responds);
    }
    if (r.kind != kAim && r.responds) {
      EXPECT_NEAR((knob->Position() - base->Position()).y, 1, 1e-4);
    }
    Destroy(owner);
    Destroy(turned);
    Destroy(base);
    Destroy(knob);
    TouchAt(0, TouchPhase::Ended, {r.x, 300 + ppu});
    Step(kStep);
  }
}

TEST_F(SticksTest, MoveStickGoesAtFullSpeedHoweverFarThePullAndStopsWhenLifted) {
  const float ppu = Camera::PixelsPerUnit();
  // Lifted, or taken away by the system (a call, a lost focus): either lets go of the stick.
  const struct {
    float pull;
    TouchPhase lift;
  } rows[] = {{1, TouchPhase::Ended}, {3, TouchPhase::Canceled}};
  for (const auto& [pull, lift] : rows) {
    SCOPED_TRACE(pull);
    NoTouches();
    JoyStick* stick;
    SceneObject* o = Build(stick);
    TouchAt(0, TouchPhase::Began, {200, 300});
    Step(kStep);
    TouchAt(0, TouchPhase::Moved, {200 + pull * ppu, 300});
    // The move is read after the frame's step, so 24 of these 25 steps move, at 5 units per second.
    Steps(25, kStep);
    EXPECT_NEAR(o->Position().x, 2.4f, 1e-3);
    // A second finger (index 1) does nothing.
    TouchAt(1, TouchPhase::Began, {100, 100});
    Step(kStep);
    TouchAt(1, TouchPhase::Moved, {100, 600});
    Steps(5, kStep);
    EXPECT_NEAR(o->Position().x, 2.4f + 6 * 0.1f, 1e-3);
    EXPECT_EQ(o->Position().y, 0);
    TouchAt(0, lift, {200 + pull * ppu, 300});
    NoTouchesButFirst();
    Step(kStep);
    Vec3 lifted = o->Position();
    Steps(10, kStep);
    EXPECT_EQ(o->Position().x, lifted.x);
    EXPECT_FALSE(stick->touchStart);
    Destroy(o);
    Destroy(base);
    Destroy(knob);
  }
}

TEST_F(SticksTest, FollowStickTracksOneFingerByIdAndKeepsMovingWhileItRests) {
  PlayerMovement* stick;
  SceneObject* o = Build(stick);
  stick->playerRotation = scene().CreateObject("Turned");
  const float ppu = Camera::PixelsPerUnit();
  // Untracked: a move of any finger does nothing.
  TouchAt(4, TouchPhase::Moved, {300, 300});
  Step(kStep);
  EXPECT_EQ(o->Position().Magnitude(), 0);
  TouchAt(4, TouchPhase::Began, {300, 300});
  Step(kStep);
  EXPECT_EQ(stick->leftTouch, 4);
  TouchAt(4, TouchPhase::Moved, {300 + ppu, 300});
  Step(kStep);
  // Resting: Stationary still steers at the last deflection, by the frame's length.
  Vec3 at = o->Position();
  Steps(10, kStep);
  EXPECT_NEAR(o->Position().x - at.x, 10 * 5 * kStep, 1e-3);
  // A finger on the right half does not take over; a new one on the left does.
  TouchAt(7, TouchPhase::Began, {1000, 300});
  Step(kStep);
  EXPECT_EQ(stick->leftTouch, 4);
  TouchAt(9, TouchPhase::Began, {100, 300});
  Step(kStep);
  EXPECT_EQ(stick->leftTouch, 9);
  TouchAt(9, TouchPhase::Ended, {100, 300});
  Step(kStep);
  EXPECT_EQ(stick->leftTouch, 99);
}
