// The suicide enemy on the real career round: its routes, its blast by distance, ramming.
#include "enemies/SuisideEnemy.h"
#include "enemy_round.h"

namespace {
// Runs the suicide enemy through its ends and checks what each costs the ship and pays the player.
// The route table goes through the shared round checks, while the blast and ramming tests call the
// enemy's trigger handler by hand with the time scale at 0, so that no movement shifts the
// distance under test. They then set the scale back to 1 and step on, to see that nothing is
// charged twice and the enemy is gone. Results are differences between two tallies, so what
// happened before the first one does not count.
Kind Suicide() { return {SuisideEnemyTemplate(), 5, "PopUpScore+5", "SuisideEnemyExplosion"}; }
}  // namespace

class SuicideRoutes : public RouteRound {};

TEST_P(SuicideRoutes, EachEndPaysWhatItsRouteSays) {
  CheckRoute(Suicide());
  EXPECT_EQ(Audio::PlayCount("suicide_blast"), 1) << "every end shows the blast";
}

// score, kills, level kills, earnings, money, health, kill sounds, damage sounds; pop-ups, effects.
// Shot down 6 away: out of the blast's reach.
INSTANTIATE_TEST_SUITE_P(Table, SuicideRoutes,
                         ::testing::Values(RouteRow{End::Shots, {5, 1, 1, 5, 5, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Shield, {5, 1, 0, 0, 0, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Rocket, {5, 1, 0, 0, 0, 0, 1, 0}, 1, 1, 0},
                                           RouteRow{End::Ram, {0, 0, 0, 0, 0, -50, 0, 1}, 0, 1, 0}),
                         RouteName);

// Shot down with the ship at a distance, with or without the freeze or the shield running.
enum class Power { None, Freeze, Shield };
// A healthChange of 0 also means that no "Damage" object may appear; a negative one calls for
// exactly one.
struct BlastCase {
  float distance;
  Power power;
  float healthChange;
};
std::ostream& operator<<(std::ostream& os, const BlastCase& c) {
  return os << c.distance << (c.power == Power::Freeze ? " frozen" : c.power == Power::Shield ? " shielded" : "");
}

class SuicideBlastTest : public EnemyRound, public ::testing::WithParamInterface<BlastCase> {};

// The power is switched on before the enemy spawns, and one physics step runs before time is
// stopped.
TEST_P(SuicideBlastTest, BlastHurtsByDistanceUnlessFrozenOrShielded) {
  const BlastCase& c = GetParam();
  if (c.power == Power::Freeze) Freeze();
  if (c.power == Power::Shield) Shield();
  SceneObject* enemy = Spawn(SuisideEnemyTemplate(), {8, 0});
  StepPhysics();
  auto* behaviour = enemy->GetComponent<SuisideEnemy>();
  // Paused, nothing moves and no contact happens: the distance at the blast is exactly the one set.
  Time::timeScale = 0;
  enemy->SetPosition({c.distance, 0, 0});
  // Placed far from both ship and enemy, the shot meets nothing by itself; it only serves as the
  // argument of the calls below.
  SceneObject* shot = Place("Shot", "Bullet", {20, 20});
  Tally before = Tally::Now();
  // Five hits are what this kind takes to die, so the fifth call ends it, and the step after it
  // completes the frame before the tally is taken.
  for (int i = 0; i < 5; ++i) behaviour->OnTriggerEnter(*shot);
  Step();
  Tally got = Tally::Now() - before;
  EXPECT_FLOAT_EQ(got.health, c.healthChange);
  EXPECT_FLOAT_EQ(got.score, 5);
  EXPECT_FLOAT_EQ(got.money, 5) << "shot down, it pays in full";
  EXPECT_EQ(CountNamed("Damage"), c.healthChange < 0 ? 1u : 0u);
  Time::timeScale = 1;
  Steps(5);
  // Still measured from the tally taken before the hits, so a second blast in these steps would
  // show as a doubled loss, such as -70 instead of -35 at distance 2.
  EXPECT_FLOAT_EQ((Tally::Now() - before).health, c.healthChange) << "one blast";
  EXPECT_EQ(CountNamed("SuisideEnemy"), 0u);
}

// The damage comes in bands whose edges are outside them: 2 costs 35 and 3.5 costs 20, but exactly
// 1, 3 and 4 cost nothing, and neither does 0.5. The frozen and shielded rows repeat distances
// that would otherwise hurt, so their 0 comes from the power.
INSTANTIATE_TEST_SUITE_P(
    Bands, SuicideBlastTest,
    ::testing::Values(BlastCase{0.5f, Power::None, 0}, BlastCase{1, Power::None, 0}, BlastCase{2, Power::None, -35},
                      BlastCase{3, Power::None, 0}, BlastCase{3.5f, Power::None, -20}, BlastCase{4, Power::None, 0},
                      BlastCase{5, Power::None, 0}, BlastCase{0.5f, Power::Freeze, 0}, BlastCase{2, Power::Freeze, 0},
                      BlastCase{3.5f, Power::Freeze, 0}, BlastCase{2, Power::Shield, 0},
                      BlastCase{3.5f, Power::Shield, 0}),
    [](const auto& info) {
      const BlastCase& c = info.param;
      // Test names allow no decimal point, so the distance is written in tenths: 3.5 frozen
      // becomes "35tenths_frozen". The suffix keeps names unique where a distance occurs with
      // several powers.
      std::string name = std::to_string(static_cast<int>(c.distance * 10)) + "tenths";
      return name + (c.power == Power::Freeze ? "_frozen" : c.power == Power::Shield ? "_shielded" : "");
    });

class SuicideEnemyTest : public EnemyRound {};

// At distance 2 the blast's 35 adds to the ram's 50, 85 in all. Ramming pays no score and no kill,
// and the two losses share one damage sound though each shows its own "Damage" object.
TEST_F(SuicideEnemyTest, RammingHurtsFiftyPlusTheBlastOfThatFrameOnce) {
  SceneObject* enemy = Spawn(SuisideEnemyTemplate(), {8, 0});
  Step();
  Time::timeScale = 0;
  enemy->SetPosition({2, 0, 0});
  Tally before = Tally::Now();
  // The contact with the ship, then the rest of that frame.
  enemy->GetComponent<SuisideEnemy>()->OnTriggerEnter(*ship());
  Step();
  Time::timeScale = 1;
  Steps(5);
  Tally got = Tally::Now() - before;
  EXPECT_FLOAT_EQ(got.health, -50 - 35);
  EXPECT_FLOAT_EQ(got.score, 0);
  EXPECT_FLOAT_EQ(got.kills, 0);
  EXPECT_EQ(got.damageSounds, 1);
  EXPECT_EQ(CountNamed("Damage"), 2u) << "the ram's and the blast's";
  EXPECT_EQ(CountNamed("SuisideEnemy"), 0u);
}

TEST_F(SuicideEnemyTest, CrawlsTwoUnitsASecondAtAnyFrameRateAndStandsWhileFrozen) {
  for (double fps : {30.0, 144.0}) {
    SCOPED_TRACE(fps);
    SceneObject* enemy = Spawn(SuisideEnemyTemplate(), {0, 8});
    Step(1 / fps);
    const Vec3 from = enemy->Position();
    // One second of frames at either rate: 30 steps of 1/30 s or 144 of 1/144 s, so both must
    // cover the same 2 units. The step before `from` is taken lets the enemy start first.
    for (int i = 0; i < static_cast<int>(fps); ++i) Step(1 / fps);
    EXPECT_NEAR(from.y - enemy->Position().y, 2, 1e-3);
    EXPECT_NEAR(enemy->Rotation(), -90, 1e-3);
    Destroy(enemy);
    Step();
  }
  SceneObject* enemy = Spawn(SuisideEnemyTemplate(), {0, 8});
  Step();
  Freeze();
  StepPhysics();
  // Read after the physics step that follows the freeze, since the comparison below is exact and
  // allows no drift.
  const Vec3 at = enemy->Position();
  Steps(30);
  EXPECT_EQ(enemy->Position(), at);
}
