/*
 * Splits the work between the physics step, which moves and turns the body, and the frame update,
 * which times the shots and checks for death. Firing starts a sequence that grows the glow,
 * launches the shot and fades the glow again. A hit lowers the health and starts the flash; the
 * kill itself is settled in the frame update. Start must run first, because it fills the child and
 * renderer pointers that the sequences use.
 */
#include "enemies/ShootingEnemy.h"

#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "round/PopUpScores.h"
#include "state/HealthScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/PowerUpsStatics.h"

namespace {
constexpr KillKind kKind{&EnemyManager::ExplosionEffect, &PopUpScores::PopUpScorePlusTwo, 2};
// Only a kill by the ship's shots pays money and counts toward the level; the shield and the
// rockets pay the score alone.
constexpr KillRoute kShieldOrRocketRoute{false, false, false, false};
constexpr float kSpeed = 3.5f;
constexpr float kHoldDistance = 4.3f;
constexpr float kChargeTime = 0.4f;
constexpr float kFadeTime = 0.1f;
constexpr float kGlowScale = 0.17f;
constexpr float kFlashTime = 0.07f;
}  // namespace

ShootingEnemy::ShootingEnemy() : EnemyBase(kKind, kShieldOrRocketRoute, kShieldOrRocketRoute) {}

void ShootingEnemy::Start() {
  FindWitnesses(player);
  shootingPoint = Object().FindChild("ShootingPoint");
  bulletEffecttransform = Object().FindChild("BulletEffect");
  Object().GetComponentsInChildren<SpriteRenderer>(spriteRenderers);
}

void ShootingEnemy::FixedUpdate() {
  Vec3 own = Object().Position();
  Vec3 toShip = Ship(player).Position() - own;
  Vec3 direction = toShip.Normalized();
  // The freeze and the hold distance stop the walk alone; the turn below runs in each step.
  if (!PowerUpsStatics::freezingBool && toShip.Magnitude() > kHoldDistance)
    rb->MovePosition((own + direction * kSpeed * Time::deltaTime).XY());
  rb->MoveRotation(mathf::AngleOf(direction.x, direction.y));
}

void ShootingEnemy::Update() {
  if (!PowerUpsStatics::freezingBool && !PlayerScriptStatics::playerKilled && !PlayerScriptStatics::playerWon &&
      !PlayerScriptEMStatics::playerKilled && Time::time > nextShootTime) {
    // At a fireRate of 1 the next shot is due a second later, so the glow's 0.4 s and 0.1 s are
    // normally over by then.
    nextShootTime = static_cast<float>(Time::time) + 1 / fireRate;
    StartSequence(BulletEffectNumerator());
  }
  // A shield or rocket kill earlier in this frame already did the bookkeeping.
  if (Health <= 0 && !killPaid) Kill(kill_routes::kShot);
}

// Index 1 is the second renderer collected in Start, so the enemy needs at least two sprites.
Sequence ShootingEnemy::BulletEffectNumerator() {
  // The glow's alpha and its scale over kGlowScale grow together and shrink together.
  auto glowAt = [glow = spriteRenderers[1], this](float amount) {
    glow->color.a = amount;
    const float s = amount * kGlowScale;
    bulletEffecttransform->SetLocalScale({s, s, s});
  };
  co_await Tween(0.f, 1.f, kChargeTime, glowAt);
  // The muzzle position is read after the charge, so the shot leaves from where the enemy stands
  // by then.
  enemyManager->ShootingEnemyShoot(shootingPoint->Position());
  co_await Tween(1.f, 0.f, kFadeTime, glowAt);
  glowAt(0);
}

// The renderer pointer is held across the waits, so the body must outlive the flash.
Sequence RedHitFlash(SpriteRenderer* body) {
  auto paint = [body](Color c) { body->color = c; };
  co_await Tween(Color::Red(), Color::White(), kFlashTime, paint);
  co_await Tween(Color::White(), Color::Red(), kFlashTime, paint);
  paint(Color::Red());
}

Sequence ShootingEnemy::TakeDamage() { return RedHitFlash(spriteRenderers[0]); }

void ShootingEnemy::OnShot(SceneObject& shot) {
  StartSequence(TakeDamage());
  Health -= kShotDamage;
  Destroy(&shot);
}

void ShootingEnemy::OnShip() {
  enemyManager->DamageEffect(Object().Position());
  PlaySoundOf(playerDamageSound);
  HealthScriptStatics::currentHelth -= kContactDamage;
  Destroy(&Object());
}
