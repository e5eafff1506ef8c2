/*
 * Spawns effects and enemy shots from templates at a given position, playing a scene object's
 * sound for two of them. Blasts, damage effects and the shooting enemy's bullet get a one-second
 * life as they spawn. The firing enemy's flames get none here, because FiringEnemyBullet asks for
 * its own removal.
 */
#include "enemies/EnemyManager.h"

#include "platform/Audio.h"
#include "platform/Scene.h"

void PlaySoundOf(SceneObject* soundObject) {
  // An object without an AudioSource stays silent, but soundObject itself must not be null.
  if (auto* source = soundObject->GetComponent<AudioSource>()) source->Play();
}

EnemyManager* EnemyManager::Find() {
  return RequiredComponent<EnemyManager>(FindObject("EnemiesManager"), "EnemyManager");
}

namespace {
SceneObject* SpawnForOneSecond(const Template& tpl, Vec3 pos) {
  SceneObject* copy = Instantiate(tpl, pos, 0);
  // Removal is only scheduled here, so the returned copy is still alive.
  Destroy(copy, 1);
  return copy;
}
}  // namespace

void EnemyManager::ExplosionEffect(Vec3 pos) { SpawnForOneSecond(explosion, pos); }
void EnemyManager::DamageEffect(Vec3 pos) { SpawnForOneSecond(damage, pos); }
void EnemyManager::SmallDamageEffect(Vec3 pos) { SpawnForOneSecond(smallDamage, pos); }

void EnemyManager::SuisideEnemyExplosion(Vec3 pos) {
  SceneObject* copy = Instantiate(suisideEnemyExplosion, pos, 0);
  PlaySoundOf(suisideEnemySoundGO);
  Destroy(copy, 1);
}

void EnemyManager::ShootingEnemyShoot(Vec3 pos) {
  SceneObject* copy = Instantiate(shootingEnemyBullet, pos, 0);
  PlaySoundOf(shootingEnemySoundGO);
  Destroy(copy, 1);
}

void EnemyManager::FireEnemyFiring(SceneObject* firePlaceOne, SceneObject* firePlaceThree, SceneObject* firePlaceFive) {
  Instantiate(firingEnemyBullet, firePlaceOne->Position(), 0);
  Instantiate(firingEnemyBullet, firePlaceThree->Position(), 0);
  Instantiate(firingEnemyBullet, firePlaceFive->Position(), 0);
}
