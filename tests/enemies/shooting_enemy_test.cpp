// The shooting enemy and its shot on the real career round.
#include <cmath>
#include <vector>

#include "enemies/EnemyManager.h"
#include "enemy_round.h"
#include "platform/Render.h"

namespace {
Kind Shooting() { return {ShootingEnemyTemplate(), 2, "PopUpScore+2", "Explosion"}; }
}  // namespace

class ShootingRoutes : public RouteRound {};

TEST_P(ShootingRoutes, EachEndPaysWhatItsRouteSays) { CheckRoute(Shooting()); }

// score, kills, level kills, earnings, money, health, kill sounds, damage sounds; pop-ups, effects
INSTANTIATE_TEST_SUITE_P(Table, ShootingRoutes,
                         ::testing::Values(RouteRow{End::Shots, {2, 1, 1, 2, 2, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Shield, {2, 1, 0, 0, 0, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Rocket, {2, 1, 0, 0, 0, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Ram, {0, 0, 0, 0, 0, -10, 0, 1}, 0, 0, 0}),
                         RouteName);

class ShootingEnemyTest : public EnemyRound {
 protected:
  // Steps to `until` (game seconds) and returns the game times at which a shot left.
  std::vector<double> ShotTimes(double until) {
    std::vector<double> times;
    int seen = Audio::PlayCount("enemy_shot");
    while (Time::time < until) {
      Step();
      for (int n = Audio::PlayCount("enemy_shot"); seen < n; ++seen) times.push_back(Time::time);
    }
    return times;
  }
};

TEST_F(ShootingEnemyTest, HoldsItsDistanceAndFiresOnceASecondAfterAGlowingCharge) {
  SceneObject* enemy = Spawn(ShootingEnemyTemplate(), {8, 0});
  Step();
  const double born = Time::time;
  SceneObject* glow = enemy->FindChild("BulletEffect");
  Steps(12);  // 0.2 s into the first charge
  EXPECT_GT(glow->LocalScale().x, 0.05f);
  EXPECT_LT(glow->LocalScale().x, 0.17f);

  std::vector<double> shots = ShotTimes(born + 5.5);
  ASSERT_EQ(shots.size(), 6u);  // at 0.4, 1.4, ... 5.4
  EXPECT_NEAR(shots[0] - born, 0.4, 1.0 / 60 + 1e-6);
  for (size_t i = 1; i < shots.size(); ++i) {
    EXPECT_GE(shots[i] - shots[i - 1], 1.0 - 1e-6);
    EXPECT_LE(shots[i] - shots[i - 1], 1.0 + 2.0 / 60 + 1e-6);
  }
  // Came in from 8 at 3.5 a second and stopped at the first step within 4.3.
  float distance = enemy->Position().XY().Magnitude();
  EXPECT_LE(distance, 4.3f);
  EXPECT_GT(distance, 4.3f - 3.5f * 0.02f - 1e-4f);
  EXPECT_NEAR(enemy->Rotation(), 180, 1e-3);
  // The glow is out between charges.
  while (Time::time < shots.back() + 0.2) Step();
  EXPECT_EQ(glow->LocalScale().x, 0);
}

TEST_F(ShootingEnemyTest, FrozenItTurnsButNeitherMovesNorStartsACharge) {
  SceneObject* enemy = Spawn(ShootingEnemyTemplate(), {8, 0});
  Step();
  const double born = Time::time;
  Steps(6);
  Freeze();
  StepPhysics();
  ASSERT_TRUE(PowerUpsStatics::freezingBool);
  const Vec3 frozenAt = enemy->Position();
  ship()->SetPosition({0, 3, 0});

  // The charge begun before the freeze still fires; no other does while it lasts.
  std::vector<double> shots = ShotTimes(born + 7.5);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0] - born, 0.4, 1.0 / 60 + 1e-6);
  EXPECT_EQ(enemy->Position(), frozenAt);
  EXPECT_NEAR(enemy->Rotation(), mathf::AngleOf(0 - frozenAt.x, 3 - frozenAt.y), 1e-3);

  while (PowerUpsStatics::freezingBool) Step();
  const double thawed = Time::time;
  shots = ShotTimes(thawed + 0.5);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_NEAR(shots[0] - thawed, 0.4, 2.0 / 60);
  EXPECT_NE(enemy->Position(), frozenAt);
}

// The shot homes on where the ship stood; what it meets decides its end.
struct ShotCase {
  const char* name;
  bool shield;    // the shield is up
  bool shotDown;  // a shot of the ship meets it
  float healthChange;
};
std::ostream& operator<<(std::ostream& os, const ShotCase& c) { return os << c.name; }

class EnemyShotTest : public EnemyRound, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(EnemyShotTest, EndsOnTheShipTheShieldOrAShotOfTheShip) {
  const ShotCase& c = GetParam();
  if (c.shield) {
    Shield();
    StepPhysics();
  }
  Tally before = Tally::Now();
  EnemyManager::Find()->ShootingEnemyShoot({2.5f, 0, 0});
  EXPECT_EQ(Audio::PlayCount("enemy_shot"), 1);
  if (c.shotDown) TouchWith(Find("ShootingEnemyBullet"), "Bullet");
  Steps(54);  // 0.9 s: within the shot's one second
  Tally got = Tally::Now() - before;
  EXPECT_EQ(CountNamed("ShootingEnemyBullet"), 0u);
  EXPECT_FLOAT_EQ(got.health, c.healthChange);
  EXPECT_EQ(got.damageSounds, c.healthChange < 0 ? 1 : 0);
  EXPECT_EQ(CountNamed("Damage"), c.healthChange < 0 ? 1u : 0u);
  EXPECT_EQ(CountNamed("ProbeBullet"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, EnemyShotTest,
                         ::testing::Values(ShotCase{"ship", false, false, -5}, ShotCase{"shield", true, false, 0},
                                           ShotCase{"shot_down", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShootingEnemyTest, ItsShotMissesAShipThatMovedAndLastsOneSecond) {
  EnemyManager::Find()->ShootingEnemyShoot({2.5f, 0, 0});
  Step();
  ship()->SetPosition({0, 3, 0});
  Tally before = Tally::Now();
  Steps(50);
  SceneObject* shot = Find("ShootingEnemyBullet");
  ASSERT_NE(shot, nullptr);
  EXPECT_LT(shot->Position().XY().Magnitude(), 0.25f) << "it closes on the point where the ship was";
  EXPECT_GT(shot->Position().x, 0) << "and never passes it";
  Steps(12);
  EXPECT_EQ(CountNamed("ShootingEnemyBullet"), 0u);
  EXPECT_FLOAT_EQ((Tally::Now() - before).health, 0);
}

// The hit flash of the three kinds that take more than one hit: toward white, then back to rest.
struct FlashCase {
  const char* name;
  Template tpl;
  Color rest;
};
std::ostream& operator<<(std::ostream& os, const FlashCase& c) { return os << c.name; }

class HitFlashTest : public EnemyRound, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(HitFlashTest, OneHitFlashesTowardWhiteAndBackToItsRestColour) {
  const FlashCase& c = GetParam();
  SceneObject* enemy = Spawn(c.tpl, {7, 0});
  Step();
  SpriteRenderer* body = enemy->GetComponentInChildren<SpriteRenderer>();
  EXPECT_EQ(body->color, c.rest);
  TouchWith(enemy, "Bullet");
  StepPhysics();
  Steps(3);
  EXPECT_GT(body->color.g, c.rest.g + 0.1f) << "whiter";
  EXPECT_GT(body->color.b, c.rest.b + 0.1f);
  Steps(18);
  EXPECT_EQ(body->color, c.rest);
  EXPECT_FALSE(enemy->IsDestroyed());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitFlashTest,
                         ::testing::Values(FlashCase{"shooting", ShootingEnemyTemplate(), Color::Red()},
                                           FlashCase{"firing", FiringEnemyTemplate(), Color::Red()},
                                           FlashCase{"suicide", SuisideEnemyTemplate(), Color::Bytes(255, 170, 70)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShootingEnemyTest, ARocketAndTheLastShotInOneStepCountOneKill) {
  SceneObject* enemy = Spawn(ShootingEnemyTemplate(), {6, 0});
  Step();
  Tally before = Tally::Now();
  // Made in this order, the shots' contacts come first: health runs out, then the rocket kills.
  TouchWith(enemy, "Rockets");
  TouchWith(enemy, "Bullet", 2);
  StepPhysics();
  Steps(3);
  Tally got = Tally::Now() - before;
  EXPECT_EQ(CountNamed("ShootingEnemy"), 0u);
  EXPECT_FLOAT_EQ(got.kills, 1);
  EXPECT_FLOAT_EQ(got.score, 2);
  EXPECT_EQ(CountNamed("PopUpScore+2"), 1u);
}
