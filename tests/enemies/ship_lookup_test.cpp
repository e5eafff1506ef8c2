// Enemies keep the ship they found as they started: the steps of a round look nothing up by name.
#include "enemy_round.h"
#include "state/PlayerScriptStatics.h"

namespace {

float DistanceBetween(SceneObject* a, SceneObject* b) { return (a->Position() - b->Position()).Magnitude(); }

TEST_F(EnemyRound, EnemiesChaseTheShipWithoutLookingItUpByNameEveryStep) {
  // The shooting enemy holds its fire: each shot looks the ship up once as it starts.
  PlayerScriptStatics::playerWon = true;
  struct Row {
    const char* kind;
    Template tpl;
    Vec2 at;
  };
  const Row rows[] = {{"running", RunningEnemyTemplate(), {8, 0}},
                      {"shooting", ShootingEnemyTemplate(), {0, 8}},
                      {"firing", FiringEnemyTemplate(), {-8, 0}},
                      {"suicide", SuisideEnemyTemplate(), {0, -8}}};
  SceneObject* const theShip = ship();
  std::vector<SceneObject*> enemies;
  for (const Row& r : rows) enemies.push_back(Spawn(r.tpl, r.at));
  const uint64_t spawned = scene().NameLookups();
  StepPhysics();  // they start, each looking up the ship and its witnesses once
  const uint64_t lookups = scene().NameLookups();
  EXPECT_GE(lookups - spawned, enemies.size());  // the counter sees the lookups made as they start
  std::vector<float> before;
  for (SceneObject* e : enemies) before.push_back(DistanceBetween(e, theShip));

  for (int i = 0; i < 30; ++i) StepPhysics();

  EXPECT_EQ(scene().NameLookups(), lookups);
  for (size_t i = 0; i < enemies.size(); ++i)
    EXPECT_LT(DistanceBetween(enemies[i], theShip), before[i] - 0.5f) << rows[i].kind;
}

}  // namespace
