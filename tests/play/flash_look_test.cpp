// The ship's health flash and an effect's look: what they show frame by frame, a flash started
// again by a new change, and an effect that was hidden for a while.
#include <cmath>

#include "../platform/engine_fixture.h"
#include "enemies/EffectLook.h"
#include "platform/Render.h"
#include "play/HealthFlash.h"
#include "state/HealthScriptStatics.h"

namespace {
constexpr double kDt = 0.02;
}

class FlashLookTest : public EngineTest {
 protected:
  void TearDown() override {
    HealthScriptStatics::currentHelth = 0;
    EngineTest::TearDown();
  }
};

TEST_F(FlashLookTest, HealthFlashTintsAtOnceFadesToWhiteAndStartsAgainOnANewChange) {
  HealthScriptStatics::currentHelth = 100;
  SceneObject* ship = scene().CreateObject("ship");
  auto* skin = ship->AddComponent<SpriteRenderer>();
  skin->color = {1, 1, 1, 0.5f};  // the ship's own alpha, which the flash leaves alone
  ship->AddComponent<HealthFlash>()->skin = skin;
  Frames(2);
  EXPECT_EQ(skin->color, (Color{1, 1, 1, 0.5f}));  // the health it starts with is no change

  HealthScriptStatics::currentHelth = 90;
  Frames(1);
  EXPECT_EQ(skin->color, (Color{1, 0.25f, 0.25f, 0.5f}));
  Frames(5);  // 0.1 s of 0.3 s
  EXPECT_NEAR(skin->color.g, 0.25f + 0.75f * (0.1f / HealthFlash::kLength), 1e-5f);
  EXPECT_EQ(skin->color.a, 0.5f);

  HealthScriptStatics::currentHelth = 95;  // healed mid-flash: green, from the start
  Frames(1);
  EXPECT_EQ(skin->color, (Color{0.35f, 1, 0.45f, 0.5f}));
  Frames(14);  // 0.28 s on
  EXPECT_LT(skin->color.r, 1);
  Frames(2);  // past 0.3 s: over
  EXPECT_EQ(skin->color, (Color{1, 1, 1, 0.5f}));
  skin->color = Color::Red();
  Frames(3);
  EXPECT_EQ(skin->color, Color::Red()) << "an ended flash paints no more";
}

TEST_F(FlashLookTest, EffectRisesFadesAndTakesUpItsAgeAfterBeingHidden) {
  SceneObject* parent = scene().CreateObject("popup");
  SceneObject* o = scene().CreateObject("picture", parent);
  o->SetLocalPosition({0, 1, 0});
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* look = o->AddComponent<EffectLook>();
  look->rise = 0.6f;
  look->popIn = 0.1f;
  look->fadeAfter = 0.5f;
  Frames(1);
  EXPECT_EQ(o->LocalScale().x, 0.6f);  // the first frame is its age 0
  EXPECT_EQ(o->LocalPosition().y, 1);
  EXPECT_EQ(sprite->color.a, 1);

  Frames(10);  // age 0.2
  EXPECT_EQ(o->LocalScale().x, 1);
  const float left = 1 - 0.2f;
  EXPECT_NEAR(o->LocalPosition().y, 1 + 0.6f * (1 - left * left), 1e-5f);
  EXPECT_EQ(sprite->color.a, 1);

  parent->SetActive(false);  // hidden (the round cleared) for 0.4 s: the look holds
  const Vec3 held = o->LocalPosition();
  Frames(20);
  EXPECT_EQ(o->LocalPosition(), held);
  parent->SetActive(true);  // shown again at age 0.62: the look is that age's, not the age it was hidden at
  Frames(1);
  const float left2 = 1 - 0.62f;
  EXPECT_NEAR(o->LocalPosition().y, 1 + 0.6f * (1 - left2 * left2), 1e-4f);
  EXPECT_NEAR(sprite->color.a, 1 - (0.62f - 0.5f) / 0.5f, 1e-4f);

  Frames(30);  // past its life: faded out and risen all the way, and held there
  EXPECT_EQ(sprite->color.a, 0);
  EXPECT_NEAR(o->LocalPosition().y, 1.6f, 1e-6f);
}
