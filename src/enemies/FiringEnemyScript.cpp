#include "enemies/FiringEnemyScript.h"

#include "enemies/EnemyManager.h"
#include "enemies/RuningEnemy.h"
#include "enemies/ShootingEnemy.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "round/PopUpScores.h"
#include "state/HealthScriptStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {
constexpr KillKind kKind{&EnemyManager::ExplosionEffect, &PopUpScores::PopUpScorePlusFive, 5};
// The shield and the rockets pay the money but neither earnings nor level progress.
constexpr KillRoute kShieldOrRocketRoute{false, false, true, false};
constexpr float kSpeed = 2.5f;
constexpr float kRange = 3.2f;
}  // namespace

void FiringEnemyScript::Start() {
  if (StartSceneCanvasStatics::EndlessModeIsOn) anim = ScoreTextAnimator();
  enemyManager = EnemyManager::Find();
  popUpScores = PopUpScores::Find();
  rb = Object().GetComponent<Rigidbody>();
  shootingPlace1 = Object().FindChild("Place (1)");
  shootingPlace3 = Object().FindChild("Place (3)");
  shootingPlace5 = Object().FindChild("Place (5)");
  playerDamageSound = FindObject("PlayerDamageSound");
  destroyEnemySound = FindObject("DestroyEnemySound");
}

void FiringEnemyScript::FixedUpdate() {
  player = FindObject("Player");
  Vec3 own = Object().Position();
  Vec3 d = player->Position() - own;
  if (!PowerUpsStatics::freezingBool) {
    rb->MoveRotation(mathf::AngleOf(d.x, d.y));
    float distance = d.Magnitude();
    if (distance > kRange) rb->MovePosition((own + d.Normalized() * kSpeed * Time::deltaTime).XY());
    if (distance <= kRange) enemyManager->FireEnemyFiring(shootingPlace1, shootingPlace3, shootingPlace5);
  }
  triangleRenderer = Object().GetComponentInChildren<SpriteRenderer>();
  pos = Object().Position();
  // Two physics steps can fall in the frame of its death; the kill is counted once.
  if (myHealth <= 0 && !killPaid) {
    KillBookkeeping(Object(), killPaid, kKind, kill_routes::kShot, Witnesses(), nullptr);
  }
}

Sequence FiringEnemyScript::TakeDamage() { return RedHitFlash(triangleRenderer); }

void FiringEnemyScript::OnTriggerEnter(SceneObject& other) {
  if (other.CompareTag("Bullet")) {
    StartSequence(TakeDamage());
    myHealth -= kShotDamage;
    Destroy(&other);
  } else if (other.CompareTag("Player")) {
    enemyManager->DamageEffect(pos);
    PlaySoundOf(playerDamageSound);
    HealthScriptStatics::currentHelth -= kContactDamage;
    Destroy(&Object());
  } else if (other.CompareTag("Shield")) {
    KillBookkeeping(Object(), killPaid, kKind, kShieldOrRocketRoute, Witnesses(), nullptr);
  } else if (other.CompareTag("Rockets")) {
    KillBookkeeping(Object(), killPaid, kKind, kShieldOrRocketRoute, Witnesses(), &other);
  }
}
