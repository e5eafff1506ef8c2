// The firing enemy and its flame particles on the real career round.
#include "enemies/EnemyManager.h"
#include "enemy_round.h"
#include "platform/Render.h"

namespace {
// Puts the firing enemy through the shared contact routes with its template, price and effect
// names, then through runs of its own that check range, stream, freeze, shield and kill. One test
// leaves the enemy out and sprays through the hub's FireEnemyFiring instead. Flames are counted by
// object name over the whole scene, whoever sprayed them, so a count means something only against
// a baseline or in a scene with no older flames. Where a Tally is used, it is taken before the
// event and subtracted from a later one.
Kind Firing() { return {FiringEnemyTemplate(), 10, "PopUpScore+5", "Explosion"}; }
}  // namespace

class FiringRoutes : public RouteRound {};

TEST_P(FiringRoutes, EachEndPaysWhatItsRouteSays) { CheckRoute(Firing()); }

// score, kills, level kills, earnings, money, health, kill sounds, damage sounds; pop-ups, effects.
// Rammed, it sprays once more in its last step and the flames start on the ship (0.1 each).
INSTANTIATE_TEST_SUITE_P(Table, FiringRoutes,
                         ::testing::Values(RouteRow{End::Shots, {5, 1, 1, 5, 5, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Shield, {5, 1, 0, 0, 5, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Rocket, {5, 1, 0, 0, 5, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Ram, {0, 0, 0, 0, 0, -30, 0, 1}, 0, 0, 0.31f}),
                         RouteName);

class FiringEnemyTest : public EnemyRound {
 protected:
  size_t Flames() { return CountNamed("FiringEnemyBullet"); }
};

TEST_F(FiringEnemyTest, SpraysAtExactlyItsRangeAndWalksJustBeyondIt) {
  struct Case {
    float x;
    bool fires;
  } cases[] = {{3.2f, true}, {3.2001f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SceneObject* enemy = Spawn(FiringEnemyTemplate(), {c.x, 0});
    // Flames from the previous case may still be in the scene, so only the increase is compared.
    const size_t left = Flames();
    Step(0.02);  // starts it and runs one physics step
    ASSERT_EQ(engine.StepsLastFrame(), 1);
    EXPECT_EQ(Flames() - left, c.fires ? 3u : 0u);
    // Both directions are checked at once: at 3.2 the position must not change at all, at 3.2001
    // it must.
    EXPECT_EQ(enemy->Position().x == c.x, c.fires) << "stands while it fires";
    if (c.fires) {
      Step(0.02);
      EXPECT_EQ(Flames() - left, 6u) << "three more every physics step";
    }
    Destroy(enemy);
    Step();
  }
}

TEST_F(FiringEnemyTest, WalksUpToItsRangeAndItsStreamReachesTheShip) {
  SceneObject* enemy = Spawn(FiringEnemyTemplate(), {0, -6});
  Tally before = Tally::Now();
  // The walk from 6 to 3.2 takes about 1.1 s at 2.5 units a second, which leaves well over a
  // second of spraying.
  RunUntil(Time::time + 3);
  EXPECT_LE(enemy->Position().XY().Magnitude(), 3.2f);
  // One physics step of walking covers 2.5 * 0.02 = 0.05, so the step that crosses the range ends
  // between 3.15 and 3.2.
  EXPECT_GT(enemy->Position().XY().Magnitude(), 3.2f - 2.5f * 0.02f - 1e-4f);
  EXPECT_NEAR(enemy->Rotation(), 90, 1e-3);
  EXPECT_LT((Tally::Now() - before).health, -1) << "flames from its range burn the ship";
}

TEST_F(FiringEnemyTest, FrozenItStopsSprayingWhileItsFlamesBurnOn) {
  // About 2.7 from the ship, inside the range, so it never walks and its position can be compared
  // exactly later.
  SceneObject* enemy = Spawn(FiringEnemyTemplate(), {2.5f, 1});
  Steps(6);
  const float rotation = enemy->Rotation();
  Freeze();
  StepPhysics();
  ASSERT_TRUE(PowerUpsStatics::freezingBool);
  // Counted only after the physics step in which the freeze took hold; an earlier count would miss
  // the last flames sprayed.
  const size_t flying = Flames();
  ASSERT_GT(flying, 0u);
  const float health = HealthScriptStatics::currentHelth;
  Steps(20);
  EXPECT_LT(Flames(), flying) << "no new ones; some already burnt the ship";
  EXPECT_LT(HealthScriptStatics::currentHelth, health);
  EXPECT_EQ(enemy->Rotation(), rotation);
  EXPECT_EQ(enemy->Position(), Vec3(2.5f, 1, 0));
  Steps(12);
  EXPECT_EQ(Flames(), 0u) << "each lives half a second";
}

TEST_F(FiringEnemyTest, AFlameBurnsOnceTurnsOrangeAndFadesWhereTheShipWas) {
  // Three outlets at one point: three particles there.
  SceneObject* outlet = scene().CreateObject("Outlet");
  outlet->SetPosition({2, 0, 0});
  Tally before = Tally::Now();
  EnemyManager::Find()->FireEnemyFiring(outlet, outlet, outlet);
  ASSERT_EQ(Flames(), 3u);
  SpriteRenderer* look = Find("FiringEnemyBullet")->GetComponent<SpriteRenderer>();
  Steps(8);
  EXPECT_EQ(look->color.r, 1);
  EXPECT_GT(look->color.g, 0.1f);
  EXPECT_LT(look->color.g, 0.75f);
  Steps(30);
  Tally got = Tally::Now() - before;
  EXPECT_EQ(Flames(), 0u);
  // Three flames at 0.1 make 0.3; a flame that burned on every step of contact would cost more.
  EXPECT_NEAR(got.health, -0.3f, 1e-4f) << "0.1 each, once";
  EXPECT_EQ(CountNamed("SmallDamage"), 3u);

  // Aimed at a point the ship has left, they fade out there after half a second.
  EnemyManager::Find()->FireEnemyFiring(outlet, outlet, outlet);
  // The flames need this frame with the ship still at the origin, or they could aim at its new
  // place.
  Step();
  ship()->SetPosition({0, 3, 0});
  before = Tally::Now();
  Steps(25);
  EXPECT_EQ(Flames(), 3u);
  EXPECT_LT(Find("FiringEnemyBullet")->Position().x, 1) << "closer to the point than to the outlet";
  Steps(6);
  EXPECT_EQ(Flames(), 0u);
  EXPECT_FLOAT_EQ((Tally::Now() - before).health, 0);
}

TEST_F(FiringEnemyTest, FlamesDieOnTheShieldAndSpareTheShieldedShip) {
  Shield();
  StepPhysics();
  Spawn(FiringEnemyTemplate(), {2.9f, 0});
  Tally before = Tally::Now();
  // Flames come and go all the time, so the peak is tracked; a single count at the end could miss
  // the spray.
  size_t most = 0;
  for (int i = 0; i < 40; ++i) {
    Step();
    most = std::max(most, Flames());
  }
  EXPECT_GE(most, 6u) << "it sprays";
  // Unhindered, 3 flames a step over the 25 steps in half a second would give the 75.
  EXPECT_LT(most, 60u) << "and the shield eats them well before their half second (75 alive)";
  EXPECT_FLOAT_EQ((Tally::Now() - before).health, 0);
  EXPECT_EQ(CountNamed("SmallDamage"), 0u);
}

TEST_F(FiringEnemyTest, ItsKillCountsOnceWhenAFrameHoldsSeveralPhysicsSteps) {
  SceneObject* enemy = Spawn(FiringEnemyTemplate(), {6, 0});
  Step();
  Tally before = Tally::Now();
  TouchWith(enemy, "Bullet", 10);
  Steps(3, 0.07);  // three or four physics steps a frame
  Tally got = Tally::Now() - before;
  EXPECT_FLOAT_EQ(got.kills, 1);
  // A contact paid again on each physics step of one frame would give at least 3 * 5 = 15.
  EXPECT_FLOAT_EQ(got.money, 5);
  EXPECT_EQ(CountNamed("PopUpScore+5"), 1u);
}
