/*
 * Flies toward the point where the ship stood when Start ran, and settles by tag what it touches:
 * the ship, the shield or one of the ship's shots. It stops moving once the ship is killed.
 */
#include "enemies/ShootingEnemyBulletScript.h"

#include "enemies/EnemyManager.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"
#include "state/PlayerScriptStatics.h"

void ShootingEnemyBulletScript::Start() {
  enemyManager = EnemyManager::Find();
  player = FindObject("Player");
  target = player->Position();
  playerDamageSound = FindObject("PlayerDamageSound");
}

void ShootingEnemyBulletScript::Update() {
  if (PlayerScriptStatics::playerKilled) return;
  Vec3 own = Object().Position();
  // At 60 frames a second the step is 3/60, or 5%, of the distance left, so a gap of 4 units
  // shrinks to 3.8.
  Object().SetPosition(own + (target - own) * 3 * Time::deltaTime);
}

void ShootingEnemyBulletScript::OnTriggerEnter(SceneObject& other) {
  if (other.CompareTag(tags::Player)) {
    HealthScriptStatics::currentHelth -= kDamage;
    enemyManager->DamageEffect(Object().Position());
    PlaySoundOf(playerDamageSound);
    Destroy(&Object());
  } else if (other.CompareTag(tags::Shield)) {
    Destroy(&Object());
  }
  if (other.CompareTag(tags::Bullet)) {
    Destroy(&other);
    Destroy(&Object());
  }
}
