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
