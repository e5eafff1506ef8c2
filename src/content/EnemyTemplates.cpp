#include "content/EnemyTemplates.h"

#include "content/Sprites.h"
#include "content/art/Art.h"
#include "enemies/FiringEnemyBullet.h"
#include "enemies/FiringEnemyScript.h"
#include "enemies/RuningEnemy.h"
#include "enemies/ShootingEnemy.h"
#include "enemies/ShootingEnemyBulletScript.h"
#include "enemies/SuisideEnemy.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "state/GameTags.h"

namespace {

// What every enemy is made of, before its parts and behaviour: the tag the ship, the shots and the
// power-ups look for, its body sprite (the first sprite, the one the hit flash colours), a physics
// body and a round trigger.
void EnemyBody(SceneObject& o, const char* picture, Vec2 size, Color color, float radius) {
  o.SetTag(tags::RealEnemy);
  AddSprite(o, picture, size, 30, color);
  o.AddComponent<Rigidbody>();
  o.AddComponent<CircleCollider>(radius);
}

// A child at a point of its parent's picture, given as fractions (x from the left, y from the top).
SceneObject* ChildAt(SceneObject& parent, const char* name, Vec2 size, float fx, float fy) {
  SceneObject* c = parent.GetScene().CreateObject(name, &parent);
  c->SetLocalPosition({(fx - 0.5f) * size.x, (0.5f - fy) * size.y, 0});
  return c;
}

constexpr Vec2 kShootingSize{1.13f, 1.0f};  // the picture's 176 x 156
constexpr Vec2 kFiringSize{1.25f, 1.25f};
constexpr Vec2 kSuisideSize{0.85f, 0.85f};
// The muzzle glow is a large soft dot drawn at 0 to 0.17 of its size.
constexpr float kGlowSize = 3.2f;

}  // namespace

Template RunningEnemyTemplate() {
  return {"RunningEnemy", [](SceneObject& o) {
            EnemyBody(o, "enemy_running", {0.9f, 0.9f}, enemy_rest::kRunning, 0.4f);
            o.AddComponent<RuningEnemy>();
          }};
}

Template ShootingEnemyTemplate() {
  return {"ShootingEnemy", [](SceneObject& o) {
            // Body first, glow second: the behaviour flashes the one and fades the other.
            EnemyBody(o, "enemy_shooting", kShootingSize, enemy_rest::kShooting, 0.45f);
            SceneObject* glow =
                ChildAt(o, "BulletEffect", kShootingSize, art_layout::kShootingMuzzleX, art_layout::kShootingMuzzleY);
            AddSprite(*glow, "enemy_shooting_glow", {kGlowSize, kGlowSize}, 31, {1, 1, 1, 0});
            glow->SetLocalScale({0, 0, 0});
            ChildAt(o, "ShootingPoint", kShootingSize, art_layout::kShootingMuzzleX + 0.05f,
                    art_layout::kShootingMuzzleY);
            o.AddComponent<ShootingEnemy>();
          }};
}

Template FiringEnemyTemplate() {
  return {"FiringEnemy", [](SceneObject& o) {
            EnemyBody(o, "enemy_firing", kFiringSize, enemy_rest::kFiring, 0.55f);
            const char* places[3] = {"Place (1)", "Place (3)", "Place (5)"};
            for (int i = 0; i < 3; ++i)
              ChildAt(o, places[i], kFiringSize, art_layout::kFiringOutletX, art_layout::kFiringOutletY[i]);
            o.AddComponent<FiringEnemyScript>();
          }};
}

Template SuisideEnemyTemplate() {
  return {"SuisideEnemy", [](SceneObject& o) {
            EnemyBody(o, "enemy_suicide", kSuisideSize, enemy_rest::kSuiside, 0.38f);
            o.AddComponent<SuisideEnemy>();
          }};
}

Template ShootingEnemyBulletTemplate() {
  return {"ShootingEnemyBullet", [](SceneObject& o) {
            o.SetTag(tags::Enemy);
            AddSprite(o, "shot_enemy", {0.36f, 0.36f}, 26);
            o.AddComponent<CircleCollider>(0.13f);
            o.AddComponent<ShootingEnemyBulletScript>();
          }};
}

Template FiringEnemyBulletTemplate() {
  return {"FiringEnemyBullet", [](SceneObject& o) {
            o.SetTag(tags::Enemy);
            AddSprite(o, "flame_particle", {0.42f, 0.42f}, 27, Color::Red());
            // Homing at 3 a second for half a second, a flame covers 78% of the way: from an
            // enemy standing at its range of 3.2 it ends about 0.6 from the ship's centre, so its
            // reach (with the ship's 0.42) must be longer than that.
            o.AddComponent<CircleCollider>(0.2f);
            o.AddComponent<FiringEnemyBullet>();
          }};
}
