// The running enemy on the real "Level01" scene: its chase and its four contact rules with the
// kill bookkeeping's three routes.
#include "../support/GameFixture.h"
#include "content/EnemyTemplates.h"
#include "enemies/PowerUps.h"
#include "play/GameManager.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

// Spawns running enemies from the GameManager's template, lets a physics step set them up, then
// places a tagged body on them and compares the static totals, effects and sounds before and
// after. The tag of the body decides the route, and the career and endless flags decide whether a
// kill counts toward the level or bumps the score text. The last test runs on the plain fixture
// and takes all four enemy kinds through an endless scene whose score text cannot be found.
class RunningEnemyTest : public GameFixture {
 protected:
  // The freeze as the power-up runs it, without its 8 s running out.
  void Freeze() {
    // The component is searched for on every object, so the test does not depend on the name of
    // its owner.
    for (SceneObject* o : scene().AllObjects())
      if (auto* p = o->GetComponent<PowerUps>()) p->freezingTimeCounter = 1000;
    PowerUpsStatics::freezingBool = true;
  }
  void SetUp() override {
    GameFixture::SetUp();
    Load("Level01");
    running = Get<GameManager>("GameManager")->runningEnemy;
    // Silenced before the first frame, so that the enemies met are the test's own.
    SilenceSpawner();
    Step();
  }
  SceneObject* SpawnAt(Vec2 at) { return scene().Instantiate(running, Vec3{at.x, at.y, 0}, 0.f); }
  Template running;
};

TEST_F(RunningEnemyTest, ChasesTheShipAtFiveUnitsASecondFacingItUnlessFrozen) {
  SceneObject* enemy = SpawnAt({-6, 0});
  Find("Player")->SetPosition({0, 0, 0});
  for (int i = 0; i < 10; ++i) StepPhysics(0.02);
  // Ten steps of 5 * 0.02 = 0.1 bring it from -6 to -5.
  EXPECT_NEAR(enemy->Position().x, -6 + 10 * 5 * 0.02f, 1e-3);
  EXPECT_NEAR(enemy->Position().y, 0, 1e-4);
  EXPECT_NEAR(enemy->Rotation(), 0, 1e-3);
  // The ship is looked up by name every step: moving it turns the chase.
  Find("Player")->SetPosition({-5, 3, 0});
  StepPhysics(0.02);
  // The enemy stood at (-5, 0) and the ship is now straight above it, which is 90 degrees.
  EXPECT_NEAR(enemy->Rotation(), 90, 1e-2);
  Freeze();
  Vec3 frozen = enemy->Position();
  float heading = enemy->Rotation();
  for (int i = 0; i < 10; ++i) StepPhysics(0.02);
  EXPECT_EQ(enemy->Position().x, frozen.x);
  EXPECT_EQ(enemy->Position().y, frozen.y);
  EXPECT_NEAR(enemy->Rotation(), heading, 1e-4);
}

TEST_F(RunningEnemyTest, ContactRulesAndKillRoutes) {
  // One contact and the changes it must cause; the numbers are differences, not totals.
  struct Row {
    const char* tag;
    bool endless;
    float score, kills, levelKills, earned, money, health;
    bool enemyDies, otherDies;
    int explosions, damages, popUps, killSounds, damageSounds, scoreTextBumps;
  };
  // Only a bullet in career mode adds a level kill. Ramming the ship costs 10 health and pays
  // nothing, yet still plays the kill sound. SomeThing is the tag the ship wears under its shield,
  // so that contact must leave both sides untouched.
  const Row rows[] = {
      // tag          endless score kills level earned money health  dies  other  ex dm pop kill dmg bump
      {"Bullet", false, 1, 1, 1, 1, 1, 0, true, true, 1, 0, 1, 1, 0, 0},
      {"Player", false, 0, 0, 0, 0, 0, -10, true, false, 0, 1, 0, 1, 1, 0},
      {"Shield", false, 1, 1, 0, 1, 1, 0, true, false, 1, 0, 1, 1, 0, 0},
      {"Rockets", false, 1, 1, 0, 1, 1, 0, true, true, 1, 0, 1, 1, 0, 0},
      {"SomeThing", false, 0, 0, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, 0},
      {"Bullet", true, 1, 1, 0, 1, 1, 0, true, true, 1, 0, 1, 1, 0, 1},
      {"Player", true, 0, 0, 0, 0, 0, -10, true, false, 0, 1, 0, 1, 1, 0},
      {"Shield", true, 1, 1, 0, 1, 1, 0, true, false, 1, 0, 1, 1, 0, 1},
      {"Rockets", true, 1, 1, 0, 1, 1, 0, true, true, 1, 0, 1, 1, 0, 1},
  };
  Freeze();  // a frozen enemy still reacts to every contact
  auto* bump = Find("Canvas")->FindChild("ScoreText")->GetComponent<Animator>();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.tag << (r.endless ? " endless" : " career"));
    StartSceneCanvasStatics::CareerModeIsOn = !r.endless;
    StartSceneCanvasStatics::EndlessModeIsOn = r.endless;
    // Set before the enemy is spawned, because it looks the text up when it starts.
    Find("Canvas")->FindChild("ScoreText")->SetActive(r.endless);
    // Reset for each row: a ram takes 10, and repeated rams would otherwise add up and end the
    // round.
    HealthScriptStatics::currentHelth = 20;
    // Zeroed here, so this one is later compared directly while the other totals are compared as
    // differences.
    LevelsScriptStatics::killsNumPerGame = 0;
    SceneObject* enemy = SpawnAt({-6, 3});
    StepPhysics();  // set-up
    // Baselines are taken after the set-up step and before the other body exists; totals and
    // effects carry over from row to row.
    const float score = ScoresScriptStatics::scoreFloat, kills = ScoresScriptStatics::totalKillsNumber,
                earned = LevelsScriptStatics::enemiesEarnedMoneyPerGame, money = MoneyScriptStatics::MoneyAmount;
    const size_t explosions = CountNamed("Explosion"), damages = CountNamed("Damage"), popUps = Count("PopUpScore");
    const int killSounds = Audio::PlayCount("kill"), damageSounds = Audio::PlayCount("player_damage");
    const int bumps = bump->changes;
    SceneObject* other = Place("Other", r.tag, {-6, 3}, 0.3f);
    // Either object may be destroyed by the contact, so their serials are read while both still
    // exist.
    const uint64_t enemyId = enemy->Serial(), otherId = other->Serial();
    StepPhysics();
    EXPECT_EQ(Gone(enemyId), r.enemyDies);
    EXPECT_EQ(Gone(otherId), r.otherDies);
    EXPECT_FLOAT_EQ(ScoresScriptStatics::scoreFloat - score, r.score);
    EXPECT_FLOAT_EQ(ScoresScriptStatics::totalKillsNumber - kills, r.kills);
    EXPECT_FLOAT_EQ(LevelsScriptStatics::killsNumPerGame, r.levelKills);
    EXPECT_FLOAT_EQ(LevelsScriptStatics::enemiesEarnedMoneyPerGame - earned, r.earned);
    EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount - money, r.money);
    EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth - 20, r.health);
    EXPECT_EQ(CountNamed("Explosion") - explosions, static_cast<size_t>(r.explosions));
    EXPECT_EQ(CountNamed("Damage") - damages, static_cast<size_t>(r.damages));
    EXPECT_EQ(Count("PopUpScore") - popUps, static_cast<size_t>(r.popUps));
    EXPECT_EQ(Audio::PlayCount("kill") - killSounds, r.killSounds);
    EXPECT_EQ(Audio::PlayCount("player_damage") - damageSounds, r.damageSounds);
    EXPECT_EQ(bump->changes - bumps, r.scoreTextBumps);
    if (r.scoreTextBumps) {
      EXPECT_EQ(bump->state, "ScoreTextIncreaseAnimation");
    }
    if (r.explosions) {
      EXPECT_EQ(scene().FindAllWithTag("Untagged").back()->Position().x, -6);  // the newest object
    }
    // Survivors are removed because the next row uses the same spot and would touch them.
    if (!r.enemyDies) Destroy(enemy);
    if (!r.otherDies) Destroy(other);
    Step();
  }
}

TEST_F(RunningEnemyTest, EffectsOutliveTheEnemyForTheirFullSecond) {
  const uint64_t enemy = SpawnAt({-6, 3})->Serial();
  // Frozen, it stays at its spawn point, where the shot is placed.
  Freeze();
  StepPhysics();
  Place("Shot", "Bullet", {-6, 3}, 0.2f);
  StepPhysics();
  const double killed = Time::time;
  ASSERT_TRUE(Gone(enemy));
  Step();
  EXPECT_EQ(CountNamed("Explosion"), 1u);
  EXPECT_EQ(Count("PopUpScore"), 1u);
  // The checks at 0.95 and 1.05 s enclose the one-second life.
  RunUntil(killed + 0.95);
  EXPECT_EQ(CountNamed("Explosion"), 1u);
  RunUntil(killed + 1.05);
  EXPECT_EQ(CountNamed("Explosion"), 0u);
  EXPECT_EQ(Count("PopUpScore"), 0u);
}

// Every kind looks up the endless score text when it starts; an endless scene without one (or
// with it hidden) still pays its kills.
TEST_F(GameFixture, EnemiesOfAnEndlessSceneWithoutItsScoreTextStillDieAndPay) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "hidden" : "missing");
    StartSceneCanvasStatics::hard = true;
    // Loaded anew for each pass, so that the renamed or hidden text does not carry over.
    Load("EndlessMode");
    SilenceSpawner();
    // Plenty of health, so that the unfrozen enemies cannot end the round first.
    HealthScriptStatics::currentHelth = 1000;
    SceneObject* text = Find("ScoreText");
    ASSERT_NE(text, nullptr);
    if (hidden) text->SetActive(false);
    else text->SetName("NoScoreText");  // as a scene without one: nothing answers to the name
    Step();
    ASSERT_TRUE(StartSceneCanvasStatics::EndlessModeIsOn);
    const Template kinds[] = {RunningEnemyTemplate(), ShootingEnemyTemplate(), FiringEnemyTemplate(),
                              SuisideEnemyTemplate()};
    float y = -3;
    std::vector<SceneObject*> enemies;
    // y is raised before use, giving -1.5, 0, 1.5 and 3: far enough apart for each small probe to
    // reach just one enemy.
    for (const Template& k : kinds) enemies.push_back(scene().Instantiate(k, Vec3{6, y += 1.5f, 0}, 0.f));
    // The enemies start in this frame and look for the text; this is where a missing one would
    // matter.
    Step();
    const float score = ScoresScriptStatics::scoreFloat;
    // The enemies are not frozen, so the probes go to where they are now and not to where they
    // were spawned.
    for (SceneObject* e : enemies) Place("ProbeRockets", "Rockets", e->Position().XY(), 0.1f);
    StepPhysics();
    Steps(3);
    // In the order of the kinds: running 1, shooting 2, firing 5 and suiside 5, 13 in all.
    EXPECT_FLOAT_EQ(ScoresScriptStatics::scoreFloat, score + 1 + 2 + 5 + 5);
    for (const Template& k : kinds) EXPECT_EQ(CountNamed(k.name), 0u) << k.name;
    // Clears the shared state, so the second pass does not inherit the mode, health or score of
    // the first.
    Statics::ResetAll();
  }
}
