#include "enemies/FiringEnemyScript.h"

#include "enemies/ShootingEnemy.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "round/PopUpScores.h"
#include "state/HealthScriptStatics.h"
#include "state/PowerUpsStatics.h"

namespace {
constexpr KillKind kKind{&EnemyManager::ExplosionEffect, &PopUpScores::PopUpScorePlusFive, 5};
// The shield and the rockets pay the money but neither earnings nor level progress.
constexpr KillRoute kShieldOrRocketRoute{false, false, true, false};
constexpr float kSpeed = 2.5f;
constexpr float kRange = 3.2f;
}  // namespace

FiringEnemyScript::FiringEnemyScript() : EnemyBase(kKind, kShieldOrRocketRoute, kShieldOrRocketRoute) {}

void FiringEnemyScript::Start() {
  FindWitnesses(player);
  shootingPlace1 = Object().FindChild("Place (1)");
  shootingPlace3 = Object().FindChild("Place (3)");
  shootingPlace5 = Object().FindChild("Place (5)");
}

void FiringEnemyScript::FixedUpdate() {
  Vec3 own = Object().Position();
  Vec3 d = Ship(player).Position() - own;
  if (!PowerUpsStatics::freezingBool) {
    rb->MoveRotation(mathf::AngleOf(d.x, d.y));
    float distance = d.Magnitude();
    if (distance > kRange) rb->MovePosition((own + d.Normalized() * kSpeed * Time::deltaTime).XY());
    if (distance <= kRange) enemyManager->FireEnemyFiring(shootingPlace1, shootingPlace3, shootingPlace5);
  }
  triangleRenderer = Object().GetComponentInChildren<SpriteRenderer>();
  pos = Object().Position();
  // Two physics steps can fall in the frame of its death; the kill is counted once.
  if (myHealth <= 0 && !killPaid) Kill(kill_routes::kShot);
}

Sequence FiringEnemyScript::TakeDamage() { return RedHitFlash(triangleRenderer); }

void FiringEnemyScript::OnShot(SceneObject& shot) {
  StartSequence(TakeDamage());
  myHealth -= kShotDamage;
  Destroy(&shot);
}

// The damage effect shows where the enemy stood at its last physics step.
void FiringEnemyScript::OnShip() {
  enemyManager->DamageEffect(pos);
  PlaySoundOf(playerDamageSound);
  HealthScriptStatics::currentHelth -= kContactDamage;
  Destroy(&Object());
}
