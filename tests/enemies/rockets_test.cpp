// The rockets power-up on the real career round: one rocket per enemy, steered by force toward
// its enemy, and what happens with no enemy or with fewer enemies than rockets.
#include <cmath>

#include "content/EnemyTemplates.h"
#include "enemy_round.h"
#include "platform/Physics.h"

// Fills the rockets gauge, presses the button through the engine and follows the rockets by their
// tag. The press launches one rocket per enemy from the ship's position, and steering goes on only
// while there are at least as many enemies as rockets. Tests that need fixed targets freeze the
// enemies first, so that a change of heading comes from the rocket and not from a moving enemy.
class RocketsTest : public EnemyRound {
 protected:
  // A full rockets gauge, as after 15 s of play.
  void FullGauge() {
    powerUps()->rocketsButtonCounter = 15;
    // The button has to see the full counter in a physics step before a test clicks it.
    StepPhysics();
  }
  std::vector<SceneObject*> Rockets() { return scene().FindAllWithTag("Rockets"); }
  // The direction of flight, taken from the velocity; the drawn rotation is separate and is
  // checked on its own.
  static Vec2 Heading(SceneObject* rocket) { return rocket->GetComponent<Rigidbody>()->Velocity().Normalized(); }
};

TEST_F(RocketsTest, FourEnemiesGetFourRocketsThatHomeInAndKillThem) {
  Freeze();  // the enemies stand still
  const Vec2 spots[4] = {{6, 0}, {-6, 1}, {1, 4}, {-2, -4}};
  for (Vec2 at : spots) Spawn(RunningEnemyTemplate(), at);
  FullGauge();
  Tally before = Tally::Now();
  ASSERT_TRUE(engine.ClickRoutine("RocketsPowerUpButton"));
  // The rockets exist as soon as the click returns, in the order of the enemies they were launched
  // for.
  std::vector<SceneObject*> rockets = Rockets();
  ASSERT_EQ(rockets.size(), 4u);
  for (SceneObject* r : rockets) EXPECT_EQ(r->Position(), ship()->Position());
  EXPECT_EQ(powerUps()->rocketsButtonCounter, 0);
  EXPECT_EQ(Audio::PlayCount("power_up"), 1);
  StepPhysics();
  EXPECT_FALSE(powerUps()->rocketsButton->interactable);

  Steps(5);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Vec2 toEnemy = (spots[i] - rockets[i]->Position().XY()).Normalized();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.99 allows
    // about 8 degrees.
    EXPECT_GT(Heading(rockets[i]).x * toEnemy.x + Heading(rockets[i]).y * toEnemy.y, 0.99f)
        << "rocket i flies at enemy i";
    EXPECT_NEAR(rockets[i]->Rotation(), mathf::AngleOf(toEnemy.x, toEnemy.y), 1.f);
  }
  RunUntil(Time::time + 1.5);
  EXPECT_EQ(Count("RealEnemy"), 0u);
  EXPECT_EQ(Count("Rockets"), 0u);
  Tally got = Tally::Now() - before;
  EXPECT_FLOAT_EQ(got.kills, 4);
  EXPECT_FLOAT_EQ(got.levelKills, 0) << "rocket kills do not count toward the level";
}

TEST_F(RocketsTest, WithNoEnemyThePressDoesNothingAndTheGaugeStaysFull) {
  FullGauge();
  ASSERT_TRUE(engine.ClickRoutine("RocketsPowerUpButton"));
  Step();
  EXPECT_EQ(Count("Rockets"), 0u);
  EXPECT_EQ(Audio::PlayCount("power_up"), 0) << "no chime for a press that did nothing";
  // At least 15, since the press must not spend the gauge.
  EXPECT_GE(powerUps()->rocketsButtonCounter, 15);
  StepPhysics();
  EXPECT_TRUE(powerUps()->rocketsButton->interactable);
}

TEST_F(RocketsTest, FewerEnemiesThanRocketsStopsAllSteeringUntilAnotherEnemyComes) {
  Freeze();
  SceneObject* a = Spawn(RunningEnemyTemplate(), {7, 0});
  Spawn(RunningEnemyTemplate(), {0, 4});
  FullGauge();
  ASSERT_TRUE(engine.ClickRoutine("RocketsPowerUpButton"));
  std::vector<SceneObject*> rockets = Rockets();
  ASSERT_EQ(rockets.size(), 2u);
  Steps(4);
  // Leaves one enemy for two rockets, which is what stops the steering.
  Destroy(a);
  StepPhysics();
  // Recorded after the physics step that follows the loss, so that no earlier push counts as a
  // change.
  const Vec2 heading[2] = {Heading(rockets[0]), Heading(rockets[1])};
  const float turn[2] = {rockets[0]->Rotation(), rockets[1]->Rotation()};
  // The second rocket's enemy is still there, yet it is not steered either.
  Steps(6);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Heading(rockets[i]).x, heading[i].x, 1e-5f);
    EXPECT_NEAR(Heading(rockets[i]).y, heading[i].y, 1e-5f);
    EXPECT_EQ(rockets[i]->Rotation(), turn[i]);
  }
  // Two enemies for two rockets again, so steering resumes.
  Spawn(RunningEnemyTemplate(), {-6, -3});
  Steps(6);
  EXPECT_NE(rockets[0]->Rotation(), turn[0]) << "steered again, now toward the enemies found first";
}
