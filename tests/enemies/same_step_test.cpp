// Contacts in the frame of an enemy's death: a shot over two enemies hits both, two shots on one
// enemy pay one kill, and an enemy the ship rams while a shot hits it hurts the ship and pays.
#include "content/EnemyTemplates.h"
#include "content/RoundTemplates.h"
#include "enemy_round.h"

namespace {

enum class Touch { OneShotTwoEnemies, TwoShotsOneEnemy, ShipAndShot };

struct SameStepRow {
  const char* name;
  int kind;  // index into Kinds()
  Touch touch;
  int kills;
  float amount;  // paid per kill as score and money
  float health;  // change of the ship's health
  float healthSlack;
  int killSounds;  // the running enemy's ram plays the kill sound too
};

struct EnemyKind {
  Template tpl;
  int hitsToKill;
};

class SameStep : public EnemyRound, public ::testing::WithParamInterface<SameStepRow> {
 protected:
  EnemyKind KindOf(int k) {
    switch (k) {
      case 0: return {RunningEnemyTemplate(), 1};
      case 1: return {ShootingEnemyTemplate(), 2};
      case 2: return {FiringEnemyTemplate(), 10};
      default: return {SuisideEnemyTemplate(), 5};
    }
  }
  // Shots lying on `at`, all touching what stands there at the next physics step, spent by then.
  void Shots(Vec2 at, int n) {
    for (int i = 0; i < n; ++i) Place("ProbeBullet", "Bullet", at, 0.1f);
  }
};

TEST_P(SameStep, EveryContactOfTheFrameCountsAndEachEnemyPaysOnce) {
  const SameStepRow& row = GetParam();
  const EnemyKind kind = KindOf(row.kind);
  const int enemies = row.touch == Touch::OneShotTwoEnemies ? 2 : 1;
  const Vec2 spot{6, 0};
  for (int i = 0; i < enemies; ++i) Spawn(kind.tpl, spot);
  Step();
  // One hit short of death, each of them (a shot on the spot touches every enemy there).
  if (kind.hitsToKill > 1) {
    Shots(spot, kind.hitsToKill - 1);
    StepPhysics();
    Step();
  }
  ASSERT_EQ(CountNamed(kind.tpl.name), static_cast<size_t>(enemies));
  const Tally before = Tally::Now();
  switch (row.touch) {
    case Touch::OneShotTwoEnemies: Shots(spot, 1); break;
    case Touch::TwoShotsOneEnemy: Shots(spot, 2); break;
    case Touch::ShipAndShot:
      for (SceneObject* o : scene().AllObjects())
        if (o->Name() == kind.tpl.name) o->SetPosition({0.3f, 0, 0});
      Shots({0.3f, 0}, 1);
      break;
  }
  // One frame of two physics steps: the contacts come in the first, the firing enemy's death at
  // the next step.
  Step(0.04);
  ASSERT_EQ(engine.StepsLastFrame(), 2);
  Steps(6);
  const Tally got = Tally::Now() - before;
  EXPECT_EQ(CountNamed(kind.tpl.name), 0u) << "every enemy touched is gone";
  EXPECT_EQ(CountNamed("ProbeBullet"), 0u) << "every shot that touched is spent";
  EXPECT_FLOAT_EQ(got.kills, static_cast<float>(row.kills));
  EXPECT_FLOAT_EQ(got.score, row.amount * static_cast<float>(row.kills));
  EXPECT_FLOAT_EQ(got.money, row.amount * static_cast<float>(row.kills));
  EXPECT_EQ(got.killSounds, row.killSounds);
  EXPECT_NEAR(got.health, row.health, row.healthSlack + 1e-4f);
  EXPECT_EQ(got.damageSounds, row.health < 0 ? 1 : 0);
}

// kind: 0 running, 1 shooting, 2 firing, 3 suicide. Rammed, the firing enemy sprays once more in
// its last step and the flames start on the ship (0.1 each).
INSTANTIATE_TEST_SUITE_P(
    Table, SameStep,
    ::testing::Values(SameStepRow{"running_one_shot_two_enemies", 0, Touch::OneShotTwoEnemies, 2, 1, 0, 0, 2},
                      SameStepRow{"running_two_shots_one_enemy", 0, Touch::TwoShotsOneEnemy, 1, 1, 0, 0, 1},
                      SameStepRow{"running_ship_and_shot", 0, Touch::ShipAndShot, 1, 1, -10, 0, 2},
                      SameStepRow{"shooting_one_shot_two_enemies", 1, Touch::OneShotTwoEnemies, 2, 2, 0, 0, 2},
                      SameStepRow{"shooting_two_shots_one_enemy", 1, Touch::TwoShotsOneEnemy, 1, 2, 0, 0, 1},
                      SameStepRow{"shooting_ship_and_shot", 1, Touch::ShipAndShot, 1, 2, -10, 0, 1},
                      SameStepRow{"firing_one_shot_two_enemies", 2, Touch::OneShotTwoEnemies, 2, 5, 0, 0, 2},
                      SameStepRow{"firing_two_shots_one_enemy", 2, Touch::TwoShotsOneEnemy, 1, 5, 0, 0, 1},
                      SameStepRow{"firing_ship_and_shot", 2, Touch::ShipAndShot, 1, 5, -30, 0.61f, 1},
                      SameStepRow{"suicide_one_shot_two_enemies", 3, Touch::OneShotTwoEnemies, 2, 5, 0, 0, 2},
                      SameStepRow{"suicide_two_shots_one_enemy", 3, Touch::TwoShotsOneEnemy, 1, 5, 0, 0, 1},
                      SameStepRow{"suicide_ship_and_shot", 3, Touch::ShipAndShot, 1, 5, -50, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
