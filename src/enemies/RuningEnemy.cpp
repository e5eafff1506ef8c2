/*
 * Moves and turns the body toward the ship in each physics step unless the freeze is on. Being
 * shot goes through the shared kill bookkeeping, while ramming the ship costs it health and ends
 * the enemy without score or money.
 */
#include "enemies/RuningEnemy.h"

#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/HealthScriptStatics.h"
#include "state/PowerUpsStatics.h"

void RuningEnemy::Start() { FindWitnesses(target); }

void RuningEnemy::FixedUpdate() {
  if (PowerUpsStatics::freezingBool) return;
  Vec3 toShip = Ship(target).Position() - Object().Position();
  Vec2 direction = toShip.XY().Normalized();
  rb->MovePosition(Object().Position().XY() + direction * kSpeed * Time::deltaTime);
  rb->MoveRotation(mathf::AngleOf(toShip.x, toShip.y));
}

void RuningEnemy::OnShot(SceneObject& shot) { Kill(kill_routes::kShot, &shot); }

void RuningEnemy::OnShip() {
  enemyManager->DamageEffect(Object().Position());
  PlaySoundOf(playerDamageSound);
  PlaySoundOf(destroyEnemySound);
  HealthScriptStatics::currentHelth -= kContactDamage;
  Destroy(&Object());
}
