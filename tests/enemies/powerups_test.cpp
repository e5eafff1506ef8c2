// The three power-ups on the real career round: gauges, the shield, the freeze, their buttons.
#include <cmath>

#include "content/Style.h"
#include "content/Ui.h"
#include "enemy_round.h"
#include "platform/Render.h"
#include "play/PlayerScript.h"
#include "state/OptionsScriptStatics.h"

class PowerUpsTest : public EnemyRound {};

TEST_F(PowerUpsTest, PlayStartsWithEmptyGaugesAndTheShieldIsReadyFirst) {
  PowerUps* p = powerUps();
  EXPECT_FALSE(p->shieldButton->interactable);
  EXPECT_FALSE(p->rocketsButton->interactable);
  EXPECT_FALSE(p->freezingButton->interactable);
  EXPECT_LT(p->shieldImage->fillAmount, 0.01f);
  while (!p->shieldButton->interactable && !p->rocketsButton->interactable && !p->freezingButton->interactable)
    Step(0.01);
  EXPECT_TRUE(p->shieldButton->interactable);
  EXPECT_FALSE(p->rocketsButton->interactable);
  EXPECT_NEAR(p->rocketsImage->fillAmount, 10.f / 15, 0.01f);
  EXPECT_NEAR(p->freezingImage->fillAmount, 10.f / 20, 0.01f);
}

// A gauge takes one step of 0.01 per wait of 0.01 s, and a wait lasts at least a frame.
struct GaugeCase {
  double fps;
  int framesPerStep;
};
std::ostream& operator<<(std::ostream& os, const GaugeCase& c) { return os << c.fps << " fps"; }

class GaugeTest : public EnemyRound, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, GaugesFillInAThousandFifteenHundredAndTwoThousandSteps) {
  const GaugeCase& c = GetParam();
  PowerUps* p = powerUps();
  // Full gauges, and something to fire rockets at: then the three buttons are pressed.
  Spawn(SuisideEnemyTemplate(), {0, 9});
  p->shieldButtonCounter = 10;
  p->rocketsButtonCounter = 15;
  p->freezingButtonCounter = 20;
  StepPhysics(1 / c.fps);
  for (const char* routine : {"ShieldButton", "RocketsPowerUpButton", "FreezingButton"})
    ASSERT_TRUE(engine.ClickRoutine(routine)) << routine;
  const float* counters[3] = {&p->shieldButtonCounter, &p->rocketsButtonCounter, &p->freezingButtonCounter};
  const float full[3] = {10, 15, 20};
  int frames[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) ASSERT_EQ(*counters[i], 0) << i;
  for (int frame = 1; frame <= 2000 * c.framesPerStep + 5; ++frame) {
    Step(1 / c.fps);
    for (int i = 0; i < 3; ++i)
      if (frames[i] < 0 && *counters[i] >= full[i]) frames[i] = frame;
  }
  EXPECT_EQ(frames[0], 1000 * c.framesPerStep);
  EXPECT_EQ(frames[1], 1500 * c.framesPerStep);
  EXPECT_EQ(frames[2], 2000 * c.framesPerStep);
  EXPECT_TRUE(p->shieldButton->interactable);
  EXPECT_TRUE(p->rocketsButton->interactable);
  EXPECT_TRUE(p->freezingButton->interactable);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GaugeTest, ::testing::Values(GaugeCase{60, 1}, GaugeCase{200, 2}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.fps)) + "fps"; });

TEST_F(PowerUpsTest, TheShieldRunsFiveSecondsWithTheShipRetagged) {
  PowerUps* p = powerUps();
  const double pressed = Time::time;
  p->ShieldButton();
  StepPhysics();
  EXPECT_TRUE(PowerUpsStatics::shieldBool);
  EXPECT_TRUE(p->Shield->ActiveSelf());
  EXPECT_EQ(ship()->Tag(), "SomeThing");
  EXPECT_EQ(p->Shield->Tag(), "Shield");
  while (PowerUpsStatics::shieldBool) Step();
  EXPECT_NEAR(Time::time - pressed, 5, 0.02 + 1.0 / 60);
  EXPECT_FALSE(p->Shield->ActiveSelf());
  EXPECT_EQ(ship()->Tag(), "Player");
}

TEST_F(PowerUpsTest, TheFreezeRunsEightSecondsWithSnowAndTint) {
  PowerUps* p = powerUps();
  const double pressed = Time::time;
  p->FreezingButton();
  StepPhysics();
  EXPECT_TRUE(PowerUpsStatics::freezingBool);
  EXPECT_TRUE(p->snowParticles->ActiveSelf());
  EXPECT_TRUE(p->freezingEffectImage->ActiveSelf());
  while (PowerUpsStatics::freezingBool) Step();
  EXPECT_NEAR(Time::time - pressed, 8, 0.02 + 1.0 / 60);
  EXPECT_FALSE(p->snowParticles->ActiveSelf());
  EXPECT_FALSE(p->freezingEffectImage->ActiveSelf());
}

TEST_F(PowerUpsTest, APauseStopsGaugesAndRunningTimesAndTheyResumeUnchanged) {
  PowerUps* p = powerUps();
  p->ShieldButton();
  p->FreezingButton();
  Steps(90);
  const float shieldGauge = p->shieldButtonCounter, freezeGauge = p->freezingButtonCounter;
  const float shieldLeft = p->shieldTimeCounter, freezeLeft = p->freezingTimeCounter;
  Time::timeScale = 0;
  Steps(600);
  EXPECT_EQ(p->shieldButtonCounter, shieldGauge);
  EXPECT_EQ(p->freezingButtonCounter, freezeGauge);
  EXPECT_EQ(p->shieldTimeCounter, shieldLeft);
  EXPECT_EQ(p->freezingTimeCounter, freezeLeft);
  EXPECT_TRUE(PowerUpsStatics::shieldBool);
  Time::timeScale = 1;
  Steps(60);
  EXPECT_GT(p->shieldButtonCounter, shieldGauge);
  EXPECT_LT(p->freezingTimeCounter, freezeLeft);
}

TEST_F(PowerUpsTest, AButtonClicksOnlyWhenItsGaugeIsFull) {
  PowerUps* p = powerUps();
  EXPECT_FALSE(engine.ClickRoutine("FreezingButton"));
  StepPhysics();
  EXPECT_FALSE(PowerUpsStatics::freezingBool);
  p->freezingButtonCounter = 20;
  StepPhysics();
  EXPECT_TRUE(engine.ClickRoutine("FreezingButton"));
  StepPhysics();
  EXPECT_TRUE(PowerUpsStatics::freezingBool);
  EXPECT_FALSE(p->freezingButton->interactable);
  EXPECT_LT(p->freezingButtonCounter, 0.05f);
}

// The round's controls on every window shape and in both schemes, following the window when it
// changes: the three buttons stand in the view, apart from each other; with the pointer they are a
// small column in the bottom right corner, with the sticks a larger arc over the right stick, clear
// of its ring and on the right half; the two stick bases stand in the bottom corners of the view.
TEST_F(PowerUpsTest, ButtonsSitInTheCornerOrAroundTheRightStickOnEveryScreenShape) {
  PlayerScript* ship = Get<PlayerScript>("Player");
  ASSERT_NE(ship->outSider2, nullptr);
  const char* names[3] = {"ShieldButton", "RocketsButton", "FreezingButton"};
  const float stickRadius = 1.1f;
  for (Vec2 size : {Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{2560, 1080}, Vec2{1024, 768}, Vec2{720, 1280}}) {
    Screen::width = static_cast<int>(size.x);
    Screen::height = static_cast<int>(size.y);
    float pointerRing = 0;
    for (int scheme : {0, 1}) {
      SCOPED_TRACE(std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + " scheme " +
                   std::to_string(scheme));
      OptionsScriptStatics::AnalogControls = scheme;
      Step();
      // The HUD's corners are the safe area's.
      const float halfW = Camera::SafeArea().Width() / 2, halfH = Camera::SafeArea().Height() / 2;
      Vec2 at[3];
      float half = 0;
      for (int i = 0; i < 3; ++i) {
        const SceneObject* icon = Find(std::string(names[i]) + " Icon");
        ASSERT_NE(icon, nullptr) << names[i];
        half = icon->GetComponent<Button>()->HitSize().x * 0.5f;
        at[i] = icon->Position().XY();
        EXPECT_LE(std::abs(at[i].x) + half, halfW) << names[i];
        EXPECT_LE(std::abs(at[i].y) + half, halfH) << names[i];
        EXPECT_EQ(engine.ButtonAt(PixelOf(at[i])), icon->GetComponent<Button>()) << names[i];
      }
      for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) EXPECT_GT(mathf::Distance(at[i], at[j]), 2 * half);
      if (scheme == 0) {
        pointerRing = 2 * half;
        for (int i = 0; i < 3; ++i) {
          EXPECT_NEAR(at[i].x, at[0].x, 1e-4f) << names[i];
          EXPECT_LT(halfW - (at[i].x + half), half) << names[i];  // against the right edge
          EXPECT_LT(at[i].y + half, 0.f) << names[i];             // in the lower half
        }
        EXPECT_LT(at[2].y - half + halfH, half);                       // the lowest against the bottom edge
        EXPECT_NEAR(pointerRing, ui::Px(style::kMinTargetPx), 1e-4f);  // the smallest a thumb can press
        continue;
      }
      EXPECT_GT(2 * half, pointerRing);
      const Vec2 right = ship->outSider2->Position().XY(), left = ship->outSider1->Position().XY();
      for (int i = 0; i < 3; ++i) {
        const float d = mathf::Distance(at[i], right);
        EXPECT_GT(d, stickRadius + half) << names[i];
        EXPECT_LT(d, stickRadius + 3 * half) << names[i];  // within a thumb's reach of the ring
        EXPECT_GT(at[i].y, right.y) << names[i];
        EXPECT_GE(at[i].x - half, 0.f) << names[i];
      }
      EXPECT_TRUE(ship->outSider1->ActiveInHierarchy());
      EXPECT_NEAR(left.x, -right.x, 1e-4f);
      EXPECT_NEAR(left.y, right.y, 1e-4f);
      EXPECT_GE(right.x - stickRadius, 0.f);
      EXPECT_LE(right.x + stickRadius, halfW);
      EXPECT_GE(right.y - stickRadius, -halfH);
      EXPECT_LT(right.y + stickRadius, 0.f);
    }
  }
}
