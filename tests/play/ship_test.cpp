// The career ship on the real "Level01" scene: skins and fire rates, the pointer scheme, the stick
// scheme, and the arena clamp.
#include <algorithm>

#include "../support/GameFixture.h"
#include "enemies/PowerUps.h"
#include "play/Clamp.h"
#include "play/PlayerScript.h"
#include "state/Cursors.h"
#include "state/HealthScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/PlayerScriptStatics.h"

class ShipTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Load("Level01");
    SilenceSpawner();
    ship = Find("Player");
    player = ship->GetComponent<PlayerScript>();
  }
  int Shots() { return Audio::PlayCount("shot"); }
  float Heading() { return Find("PlayerRotation")->Rotation(); }

  SceneObject* ship = nullptr;
  PlayerScript* player = nullptr;
};

TEST_F(ShipTest, FireRateFollowsTheUpgradeLevelOfTheCursorInUse) {
  const struct {
    float level;
    float rate;
  } rows[] = {{0.5f, 3}, {1, 3}, {1.99f, 3}, {2, 4}, {3.5f, 5}, {4, 6}, {4.99f, 6}, {5, 8}, {9, 8}};
  for (auto r : rows) {
    cursors::FR(1) = r.level;
    StepPhysics();
    EXPECT_FLOAT_EQ(player->fireRate, r.rate) << r.level;
  }
  // Below level 1 the rate stays as it was.
  cursors::FR(1) = 4;
  StepPhysics();
  cursors::FR(1) = 0;
  StepPhysics();
  EXPECT_FLOAT_EQ(player->fireRate, 6);
}

TEST_F(ShipTest, TheHighestNumberedCursorInUseDecidesSkinAndRate) {
  cursors::UseInt(1) = 0;
  cursors::UseInt(3) = 2;
  cursors::FR(3) = 2;
  cursors::UseInt(7) = 2;
  cursors::FR(7) = 5;
  cursors::UseInt(9) = 1;  // owned, not in use
  cursors::FR(9) = 3;
  StepPhysics();
  EXPECT_FLOAT_EQ(player->fireRate, 8);
  EXPECT_EQ(player->playerSkin->picture, Pictures::Find("cursor7"));
  // With none in use, sprite and rate stay.
  cursors::UseInt(3) = cursors::UseInt(7) = 0;
  StepPhysics();
  EXPECT_FLOAT_EQ(player->fireRate, 8);
  EXPECT_EQ(player->playerSkin->picture, Pictures::Find("cursor7"));
}

TEST_F(ShipTest, PointerSchemeGlidesAndTurnsButNeverFiresWithoutAnEnemy) {
  // A pointer right on the ship (the middle of the screen over the origin) turns it to angle 0.
  PointerAt({static_cast<float>(Screen::width) / 2, static_cast<float>(Screen::height) / 2});
  PointerDown();
  Find("PlayerRotation")->SetRotation(30);
  Steps(10);
  EXPECT_EQ(Heading(), 0);
  EXPECT_EQ(ship->Position().Magnitude(), 0);
  PointerAt(PixelOf({4, 3}));
  StepPhysics();
  EXPECT_NEAR(Heading(), mathf::AngleOf(4, 3), 1e-3);
  RunUntil(1.5);
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(Count("Bullet"), 0u);
  EXPECT_NEAR(ship->Position().x, 4, 0.05f);
  EXPECT_NEAR(ship->Position().y, 3, 0.05f);
}

TEST_F(ShipTest, PointerSchemeFiresAtTheFirstEnemyAtMostAtItsRate) {
  Place("First", "RealEnemy", {0, 4});
  Place("Second", "RealEnemy", {-6, 0});
  PointerAt(PixelOf({5, 0}));  // the ship turns to the pointer, the shots go to "First"
  Step();
  EXPECT_EQ(Shots(), 0);  // not held: no fire
  PointerDown();
  std::vector<double> times;
  Vec2 velocity{};
  float rotation = 0;
  while (Time::time < 2.5) {
    int before = Shots();
    Step();
    if (Shots() > before) {
      times.push_back(Time::time);
      SceneObject* shot = scene().FindAllWithTag("Bullet").back();
      velocity = shot->GetComponent<Rigidbody>()->Velocity();
      rotation = shot->Rotation();
    }
  }
  ASSERT_GE(times.size(), 6u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GT(times[i] - times[i - 1], 1.0 / 3 - 1e-6);
    EXPECT_LT(times[i] - times[i - 1], 1.0 / 3 + 0.02 + kFrame);
  }
  // Aimed at the first enemy from wherever the ship is, limited to length 1, times 550 x step.
  Vec2 aim = (Find("First")->Position() - ship->Position()).XY();
  Vec2 expected = mathf::ClampMagnitude(aim, 1) * 550 * Time::fixedDeltaTime;
  EXPECT_NEAR(velocity.x, expected.x, 0.6f);
  EXPECT_NEAR(velocity.y, expected.y, 0.6f);
  EXPECT_NEAR(rotation, Heading(), 3);
}

TEST_F(ShipTest, StickSchemeTouchPhasesDriveTheTwoSticks) {
  OptionsScriptStatics::AnalogControls = 1;
  Place("Target", "RealEnemy", {0, 4});
  const float half = static_cast<float>(Screen::width / 2);
  const float ppu = Camera::PixelsPerUnit();
  // A touch at exactly half the width is on the right half; one pixel less is on the left.
  // Each half is let go of by a lift and by a finger the system cancels (a call, a lost focus).
  struct Row {
    float x;
    bool left;
    TouchPhase lift;
  } rows[] = {{half - 1, true, TouchPhase::Ended},
              {half, false, TouchPhase::Canceled},
              {100, true, TouchPhase::Canceled},
              {1100, false, TouchPhase::Ended}};  // clear of the power-up buttons at the edge
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x);
    player->direction1 = player->direction2 = {};
    player->rotationz = 0;
    ship->SetPosition({0, 0, 0});
    NoTouches();
    Vec2 down{r.x, 200};
    TouchAt(0, TouchPhase::Began, down);
    Steps(2);
    int shotsBefore = Shots();
    Vec3 before = ship->Position();
    // Pulled 3 units up: the deflection is limited to length 1.
    TouchAt(0, TouchPhase::Moved, {down.x, down.y + 3 * ppu});
    Step();
    if (r.left) {
      EXPECT_NEAR(player->direction1.y, 1, 1e-4);
      EXPECT_NEAR(player->direction2.Magnitude(), 0, 1e-6);
      EXPECT_GT(ship->Position().y, before.y);
      EXPECT_NEAR((Find("Insider1")->Position() - Find("OutSider1")->Position()).y, 1, 1e-4);
      EXPECT_EQ(Shots(), shotsBefore);
    } else {
      EXPECT_NEAR(player->direction2.y, 1, 1e-4);
      EXPECT_NEAR(player->rotationz, 90, 1e-3);
      EXPECT_NEAR(player->direction1.Magnitude(), 0, 1e-6);
      EXPECT_EQ(Shots(), shotsBefore + 1);
      EXPECT_NEAR((Find("Insider2")->Position() - Find("OutSider2")->Position()).y, 1, 1e-4);
    }
    // A finger resting still neither fires nor changes the sticks.
    RunUntil(Time::time + 1);
    EXPECT_EQ(Shots(), shotsBefore + (r.left ? 0 : 1));
    // Lifting it: the left stick stops the ship at once; the right keeps its aim angle.
    TouchAt(0, r.lift, {down.x, down.y + 3 * ppu});
    Step();
    Vec3 lifted = ship->Position();
    Steps(5);
    EXPECT_NEAR((ship->Position() - lifted).Magnitude(), 0, 1e-5);
    EXPECT_NEAR(player->direction1.Magnitude(), 0, 1e-6);
    EXPECT_NEAR(player->rotationz, r.left ? 0 : 90, 1e-3);
    EXPECT_NEAR(Heading(), r.left ? 0 : 90, 1e-3);
    EXPECT_NEAR(
        (Find(r.left ? "Insider1" : "Insider2")->Position() - Find(r.left ? "OutSider1" : "OutSider2")->Position())
            .Magnitude(),
        0, 1e-5);
  }
  EXPECT_TRUE(Find("OutSider1")->ActiveSelf());
}

TEST_F(ShipTest, APressThatBeginsOnAButtonNeitherSteersNorFiresUntilItLifts) {
  // Tapping a power-up must not drag the ship into its corner: the press is the button's. The
  // first finger down is also the pointer, as a phone reports it.
  Place("Target", "RealEnemy", {0, 4});
  const Vec2 elsewhere = PixelOf({3, -1});  // right half, on no button
  struct Row {
    const char* name;
    int scheme;
    bool touch;
  } rows[] = {{"mouse", 0, false}, {"touch, pointer scheme", 0, true}, {"touch, sticks", 1, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OptionsScriptStatics::AnalogControls = r.scheme;
    NoTouches();
    auto press = [&](Vec2 px) {
      PointerAt(px);
      PointerDown();
      if (r.touch) TouchAt(0, TouchPhase::Began, px);
      Step();
      for (int i = 1; i <= 30; ++i) {  // held and sliding a little, as a thumb does
        Vec2 at{px.x - static_cast<float>(i), px.y + static_cast<float>(i)};
        PointerAt(at);
        if (r.touch) TouchAt(0, TouchPhase::Moved, at);
        Step();
      }
      PointerUp();
      if (r.touch) TouchAt(0, TouchPhase::Ended, px);
      Step();
    };
    ship->SetPosition({0, 0, 0});
    RunUntil(Time::time + 0.5);
    // Over the sticks only a power-up that can be used keeps the thumb (a charging one is the stick's).
    if (r.scheme == 1) {
      Get<PowerUps>("PowerUps")->shieldButtonCounter = 10;
      StepPhysics();
    }
    const Vec2 onButton = PixelOf(engine.FindButton("ShieldButton")->Object().Position().XY());
    int shots = Shots();
    press(onButton);
    EXPECT_EQ(Shots(), shots);
    EXPECT_NEAR(ship->Position().Magnitude(), 0, 1e-5);
    EXPECT_NEAR(player->direction2.Magnitude(), 0, 1e-6);
    press(elsewhere);  // the next press is the ship's again
    EXPECT_GT(Shots(), shots);
    if (r.scheme == 0) {
      EXPECT_GT(ship->Position().Magnitude(), 1);
    }
  }
}

// On a 844x390 phone the power-ups stand a few pixels off the aim stick's ring, where a thumb
// meant for the stick often lands. A thumb on a charging power-up is the stick's: it aims and
// fires. On one that can be used now it is the button's: no aim, no shot, and the lift over it sets
// the power-up off. Either as the only finger (it is the pointer too) or beside a thumb that holds
// the move stick, and at the button's centre or at its edge toward the ring.
TEST_F(ShipTest, OnAPhoneAThumbOnAChargingPowerUpAimsAndOnAUsableOneIsTheButtons) {
  Screen::width = 844;
  Screen::height = 390;
  Screen::touch = true;
  OptionsScriptStatics::AnalogControls = 1;
  Place("Target", "RealEnemy", {0, 4});  // the rockets need something to fly at
  PowerUps* p = Get<PowerUps>("PowerUps");
  StepPhysics();
  const struct {
    const char* routine;
    float PowerUps::*gauge;
    float full;
  } buttons[] = {{"ShieldButton", &PowerUps::shieldButtonCounter, 10},
                 {"RocketsPowerUpButton", &PowerUps::rocketsButtonCounter, 15},
                 {"FreezingButton", &PowerUps::freezingButtonCounter, 20}};
  const Vec2 ring = PixelOf(player->outSider2->Position().XY());
  for (const auto& b : buttons)
    for (bool usable : {false, true})
      for (bool atEdge : {false, true})
        for (bool alone : {true, false}) {
          SCOPED_TRACE(std::string(b.routine) + (usable ? " usable" : " charging") + (atEdge ? ", edge" : ", centre") +
                       (alone ? ", alone" : ", beside the move thumb"));
          p->*b.gauge = usable ? b.full : 0;
          StepPhysics();
          Button* button = engine.FindButton(b.routine);
          ASSERT_EQ(button->interactable, usable);
          const Vec2 centre = PixelOf(button->Object().Position().XY());
          const float half = button->HitSize().x * 0.5f * Camera::PixelsPerUnit();
          // The point of the button's square nearest the ring's centre, 2 px inside.
          const Vec2 edge{std::clamp(ring.x, centre.x - half + 2, centre.x + half - 2),
                          std::clamp(ring.y, centre.y - half + 2, centre.y + half - 2)};
          const Vec2 down = atEdge ? edge : centre;
          ASSERT_GT(down.x, Screen::width / 2.f);
          ASSERT_EQ(engine.PressTarget(down), usable ? button : nullptr);
          NoTouches();
          player->startingPoint2 = {};
          if (!alone) {
            TouchAt(0, TouchPhase::Began, {100, 100});  // the left thumb on the move stick, and the pointer
            Input::State().touches.back().drivesPointer = true;
            PointerAt({100, 100});
            PointerDown();
            Step();
          }
          const int thumb = alone ? 0 : 1;
          TouchAt(thumb, TouchPhase::Began, down);
          if (alone) {
            Input::State().touches.back().drivesPointer = true;
            PointerAt(down);
            PointerDown();
          }
          Step();
          const int shots = Shots();
          for (int i = 1; i <= 6; ++i) {  // the thumb rolls toward the ring, a pixel a frame
            const Vec2 at{down.x + (ring.x - down.x) * 0.01f * static_cast<float>(i),
                          down.y + (ring.y - down.y) * 0.01f * static_cast<float>(i)};
            TouchAt(thumb, TouchPhase::Moved, at);
            if (alone) PointerAt(at);
            StepPhysics();  // the sticks read a move in a physics step
            RunUntil(Time::time + 0.1);
          }
          TouchAt(thumb, TouchPhase::Ended, down);
          if (alone) {
            PointerAt(down);
            PointerUp();
          }
          StepPhysics();
          if (usable) {
            EXPECT_EQ(Shots(), shots) << "the button's thumb fires nothing";
            EXPECT_EQ(player->startingPoint2.x, 0) << "and starts no aim";
            EXPECT_LT(p->*b.gauge, 0.5f) << "its lift set the power-up off";
          } else {
            EXPECT_GT(Shots(), shots) << "the stick's thumb fires";
            EXPECT_LT(p->*b.gauge, b.full);
          }
          PointerUp();
          NoTouches();
          Step();
        }
}

TEST_F(ShipTest, StickBasesShowOnlyInTheStickSchemeAndAnUnknownSchemeDoesNothing) {
  StepPhysics();
  EXPECT_EQ(Find("OutSider1"), nullptr);  // hidden in the pointer scheme (lookups see active objects only)
  OptionsScriptStatics::AnalogControls = 1;
  StepPhysics();
  ASSERT_NE(Find("OutSider1"), nullptr);
  EXPECT_NE(Find("OutSider2"), nullptr);
  OptionsScriptStatics::AnalogControls = 3;
  Place("Target", "RealEnemy", {0, 4});
  PointerAt(PixelOf({4, 3}));
  PointerDown();
  TouchAt(0, TouchPhase::Began, {1000, 300});
  Step();
  TouchAt(0, TouchPhase::Moved, {1100, 300});
  RunUntil(1);
  EXPECT_EQ(Shots(), 0);
  EXPECT_NEAR(ship->Position().Magnitude(), 0, 1e-5);
  EXPECT_NE(Find("OutSider1"), nullptr);  // keeps its last state
}

TEST_F(ShipTest, ClampKeepsTheShipOneSpriteInsideTheViewAfterEveryOtherMove) {
  // A late mover at the default order throws the ship out every frame; the clamp still wins.
  struct Thrower : Behaviour {
    Vec3 to;
    void LateUpdate() override { Object().SetPosition(to); }
  };
  Step();
  auto* clamp = ship->GetComponent<Clamp>();
  const float bx = Camera::ViewWidth() / 2, by = Camera::ViewHeight() / 2;
  EXPECT_NEAR(clamp->boundaries.x, bx, 1e-4);
  EXPECT_NEAR(clamp->boundaries.y, by, 1e-4);
  const float w = clamp->playerSprite->BoundsSize().x, h = clamp->playerSprite->BoundsSize().y;
  auto* thrower = ship->AddComponent<Thrower>();
  const struct {
    Vec3 to, expected;
  } rows[] = {{{100, -100, 3}, {bx - w, h - by, 3}}, {{-100, 100, -2}, {w - bx, by - h, -2}}, {{1, -2, 0}, {1, -2, 0}}};
  for (auto r : rows) {
    thrower->to = r.to;
    Step();
    EXPECT_NEAR(ship->Position().x, r.expected.x, 1e-4);
    EXPECT_NEAR(ship->Position().y, r.expected.y, 1e-4);
    EXPECT_EQ(ship->Position().z, r.expected.z);
  }
}

TEST_F(ShipTest, StickFingerThatLandsOrLiftsBetweenPhysicsStepsIsStillSeen) {
  // Frames of 1/100 s: every other frame runs no physics step.
  OptionsScriptStatics::AnalogControls = 1;
  const float ppu = Camera::PixelsPerUnit();
  for (int parity = 0; parity < 2; ++parity) {
    SCOPED_TRACE(parity);
    NoTouches();
    ship->SetPosition({0, 0, 0});
    Step(0.01);
    // Parity 0: the finger lands and lifts in frames without a step; parity 1: in frames with one.
    if ((engine.StepsLastFrame() == 0) == (parity == 0)) Step(0.01);
    TouchAt(0, TouchPhase::Began, {200, 300});
    Step(0.01);
    EXPECT_EQ(engine.StepsLastFrame(), parity);
    for (int i = 0; i < 2; ++i) {  // the finger keeps moving for two frames, then rests
      TouchAt(0, TouchPhase::Moved, {200 + ppu, 300});
      Step(0.01);
    }
    Steps(5, 0.01);
    EXPECT_NEAR(player->direction1.x, 1, 1e-4);  // centred where the finger came down
    EXPECT_GT(ship->Position().x, 0.1f);
    TouchAt(0, TouchPhase::Ended, {200 + ppu, 300});
    Step(0.01);
    EXPECT_EQ(engine.StepsLastFrame(), parity);
    Vec3 lifted = ship->Position();
    Steps(6, 0.01);
    EXPECT_NEAR((ship->Position() - lifted).Magnitude(), 0, 1e-5);
    EXPECT_NEAR((Find("Insider1")->Position() - Find("OutSider1")->Position()).Magnitude(), 0, 1e-5);
  }
}

TEST_F(ShipTest, ShotsArePulledStraightTowardTheFirstEnemyWhateverWayTheyFace) {
  // The pull is (first enemy - shot) x 15 x step in world axes, whatever angle the shot was fired
  // at; the nearer second enemy is ignored, and a shot with nothing to chase keeps only its velocity.
  for (float angle : {0.f, 90.f, 180.f, -90.f, 135.f}) {
    SCOPED_TRACE(angle);
    SceneObject* first = Place("First", "RealEnemy", {4, 0});
    SceneObject* second = Place("Second", "RealEnemy", {0.5f, 0.5f});
    SceneObject* shot = scene().Instantiate(player->bulletTemplate, Vec3{0, 0, 0}, angle);
    StepPhysics();
    EXPECT_NEAR(shot->Position().x, 4 * 15 * Time::fixedDeltaTime, 1e-4f);
    EXPECT_NEAR(shot->Position().y, 0, 1e-4f);
    first->SetActive(false);
    second->SetActive(false);
    shot->GetComponent<Rigidbody>()->SetVelocity({0, 5});
    Vec3 before = shot->Position();
    StepPhysics();
    EXPECT_NEAR(shot->Position().x, before.x, 1e-4f);
    EXPECT_NEAR(shot->Position().y, before.y + 5 * Time::fixedDeltaTime, 1e-4f);
    scene().Destroy(shot);
    scene().Destroy(first);
    scene().Destroy(second);
    Step();
  }
}

TEST_F(ShipTest, ShotsFiredWithThePointerAnyWayFromTheEnemyCloseOnIt) {
  // The ship faces the pointer, so a shot's picture points wherever the pointer is; it must still
  // reach the enemy, also when the pointer is behind the ship.
  for (float degrees : {0.f, 45.f, 90.f, 135.f, 180.f, -100.f, -170.f}) {
    SCOPED_TRACE(degrees);
    ship->SetPosition({0, 0, 0});
    SceneObject* enemy = Place("Target", "RealEnemy", {4, 1});
    const float a = degrees * mathf::Deg2Rad;
    const Vec2 towardEnemy = Vec2{4, 1}.Normalized();
    const Vec2 pointer{towardEnemy.x * std::cos(a) - towardEnemy.y * std::sin(a),
                       towardEnemy.x * std::sin(a) + towardEnemy.y * std::cos(a)};
    PointerAt(PixelOf(pointer * 3));
    PointerDown();
    const double until = Time::time + 1;
    while (scene().FindAllWithTag("Bullet").empty() && Time::time < until) Step();
    PointerUp();
    auto shots = scene().FindAllWithTag("Bullet");
    ASSERT_EQ(shots.size(), 1u);
    SceneObject* shot = shots.front();
    float nearest = 1e9f;
    for (int i = 0; i < 40; ++i) {  // two thirds of its one second
      Step();
      nearest = std::min(nearest, (shot->Position() - enemy->Position()).XY().Magnitude());
    }
    EXPECT_LT(nearest, 0.3f);
    EXPECT_LT((shot->Position() - enemy->Position()).XY().Magnitude(), 1.f);  // and stays by it
    scene().Destroy(shot);
    scene().Destroy(enemy);
    RunUntil(Time::time + 0.5);
  }
}

TEST_F(ShipTest, TheShipFlashesRedWhenHurtAndGreenWhenHealedThenTurnsWhiteAgain) {
  SpriteRenderer* skin = player->playerSkin;
  Steps(3);
  EXPECT_EQ(skin->color, Color::White());  // the health the round starts with is no change
  struct Row {
    float change;
    bool hurt;
  } rows[] = {{-10, true}, {40, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.change);
    HealthScriptStatics::currentHelth += r.change;
    Step();
    if (r.hurt) {
      EXPECT_GT(skin->color.r, 0.9f);
      EXPECT_LT(skin->color.g, 0.5f);
    } else {
      EXPECT_GT(skin->color.g, 0.9f);
      EXPECT_LT(skin->color.r, 0.5f);
    }
    RunUntil(Time::time + 0.5);
    EXPECT_EQ(skin->color, Color::White());
  }
}
