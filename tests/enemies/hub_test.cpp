// The effects hub of the real "Level01" scene: what each routine spawns, where, and for how long.
#include <functional>

#include "../support/GameFixture.h"
#include "enemies/EnemyManager.h"

class HubTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadQuietRound();
    hub = Get<EnemyManager>("EnemiesManager");
    // Inert shots and flames, so that only the hub's own work shows.
    hub->shootingEnemyBullet = {"ProbeShot", [](SceneObject&) {}};
    hub->firingEnemyBullet = {"ProbeFlame", [](SceneObject&) {}};
  }
  EnemyManager* hub = nullptr;
};

TEST_F(HubTest, EachRoutineSpawnsItsCopyAtThePointForOneSecond) {
  const struct {
    std::function<void(EnemyManager&, Vec3)> routine;
    const char* copy;
    const char* sound;  // the shared sound player it restarts, if any
  } rows[] = {{[](EnemyManager& h, Vec3 p) { h.ExplosionEffect(p); }, "Explosion", nullptr},
              {[](EnemyManager& h, Vec3 p) { h.DamageEffect(p); }, "Damage", nullptr},
              {[](EnemyManager& h, Vec3 p) { h.SmallDamageEffect(p); }, "SmallDamage", nullptr},
              {[](EnemyManager& h, Vec3 p) { h.SuisideEnemyExplosion(p); }, "SuisideEnemyExplosion", "suicide_blast"},
              {[](EnemyManager& h, Vec3 p) { h.ShootingEnemyShoot(p); }, "ProbeShot", "enemy_shot"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.copy);
    const int sounds = r.sound ? Audio::PlayCount(r.sound) : 0;
    const double at = Time::time;
    r.routine(*hub, {2, -1, 0});
    r.routine(*hub, {-3, 2, 0});  // a second one in quick succession: both exist
    EXPECT_EQ(CountNamed(r.copy), 2u);
    SceneObject* first = Find(r.copy);
    EXPECT_EQ(first->Position().x, 2);
    EXPECT_EQ(first->Position().y, -1);
    EXPECT_EQ(first->Rotation(), 0);
    if (r.sound) {
      EXPECT_EQ(Audio::PlayCount(r.sound), sounds + 2);
    }
    RunUntil(at + 0.95);
    EXPECT_EQ(CountNamed(r.copy), 2u);
    RunUntil(at + 1.05);
    EXPECT_EQ(CountNamed(r.copy), 0u);
  }
  EXPECT_EQ(Audio::PlayCount("kill"), 0);  // effects alone make no kill sound
}

// A kill's blast is light added over the arena, and as it fades it cools to red: a white core faded
// over the dark ground would otherwise show as a grey star in its last moments.
TEST_F(HubTest, AKillsExplosionIsAddedLightThatCoolsToRedAsItFades) {
  const double at = Time::time;
  hub->ExplosionEffect({1, 1, 0});
  auto* sprite = Find("Explosion")->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->additive);
  RunUntil(at + 0.3);  // still at full heat
  EXPECT_EQ(sprite->color.r, 1);
  EXPECT_EQ(sprite->color.g, 1);
  EXPECT_EQ(sprite->color.b, 1);
  EXPECT_EQ(sprite->color.a, 1);
  float lastAlpha = 1, lastGreen = 1;
  for (double t : {0.6, 0.8, 0.95}) {
    SCOPED_TRACE(t);
    RunUntil(at + t);
    const Color c = sprite->color;
    EXPECT_LT(c.a, lastAlpha);
    EXPECT_LT(c.g, lastGreen);
    EXPECT_EQ(c.r, 1);
    EXPECT_GT(c.g, c.b);
    lastAlpha = c.a;
    lastGreen = c.g;
  }
  EXPECT_LT(lastAlpha, 0.15f);
  EXPECT_LT(lastGreen, 0.5f);  // red, not grey, by the time it is nearly gone
}

TEST_F(HubTest, FlameBurstSpawnsOneParticleAtEachPlaceAndLeavesThemToThemselves) {
  SceneObject* place = scene().CreateObject("Place");
  place->SetPosition({1, 1, 0});
  hub->FireEnemyFiring(place, place, place);
  EXPECT_EQ(CountNamed("ProbeFlame"), 3u);
  for (SceneObject* o : scene().AllObjects()) {
    if (o->Name() == "ProbeFlame") {
      EXPECT_EQ(o->Position().x, 1);
    }
  }
  RunUntil(Time::time + 2);
  EXPECT_EQ(CountNamed("ProbeFlame"), 3u);
}
