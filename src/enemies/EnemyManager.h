// The effects hub of a round scene, on the object "EnemiesManager": enemies and their shots own no
// effects or shot sounds; they spawn them all through these routines.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Template.h"

class EnemyManager : public Behaviour {
 public:
  Template explosion;
  Template damage;
  Template smallDamage;
  Template suisideEnemyExplosion;
  Template shootingEnemyBullet;
  ObjectHandle shootingEnemySoundGO;
  ObjectHandle suisideEnemySoundGO;
  Template firingEnemyBullet;

  void ExplosionEffect(Vec3 pos);
  void DamageEffect(Vec3 pos);
  void SmallDamageEffect(Vec3 pos);
  void SuisideEnemyExplosion(Vec3 pos);
  void ShootingEnemyShoot(Vec3 pos);
  void FireEnemyFiring(SceneObject* firePlaceOne, SceneObject* firePlaceThree, SceneObject* firePlaceFive);

  // The hub of the current scene (the object "EnemiesManager").
  static EnemyManager* Find();
};

// Plays the one sound player of a scene object from the start of its clip.
void PlaySoundOf(SceneObject* soundObject);
