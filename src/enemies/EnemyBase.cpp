/*
 * Sorts an enemy's trigger contacts by tag: shots and the ship go to the kind's own handlers,
 * while shield and rocket go straight to Kill. Kill passes on the scene objects that FindWitnesses
 * cached, so FindWitnesses has to run first.
 */
#include "enemies/EnemyBase.h"

#include "platform/Scene.h"
#include "state/GameTags.h"
#include "state/StartSceneCanvasStatics.h"

void EnemyBase::FindWitnesses(ObjectHandle& ship) {
  if (StartSceneCanvasStatics::EndlessModeIsOn) anim = ScoreTextAnimator();
  enemyManager = EnemyManager::Find();
  ScoresMessages = PopUpScores::Find();
  playerDamageSound = FindObject("PlayerDamageSound");
  destroyEnemySound = FindObject("DestroyEnemySound");
  Ship(ship);
  rb = Object().GetComponent<Rigidbody>();
}

SceneObject& EnemyBase::Ship(ObjectHandle& kept) {
  // The result is dereferenced unchecked, so the scene needs a "Player" whenever this is called.
  if (!kept) kept = FindObject("Player");
  return *kept;
}

void EnemyBase::Kill(const KillRoute& route, SceneObject* alsoDestroyed) {
  KillBookkeeping(Object(), killPaid, kind_, route, {enemyManager, ScoresMessages, destroyEnemySound, anim},
                  alsoDestroyed);
}

void EnemyBase::OnTriggerEnter(SceneObject& other) {
  if (other.CompareTag(tags::Bullet)) {
    OnShot(other);
  } else if (other.CompareTag(tags::Player)) {
    OnShip();
  } else if (other.CompareTag(tags::Shield)) {
    Kill(shieldRoute_);
  } else if (other.CompareTag(tags::Rockets)) {
    Kill(rocketRoute_, &other);
  }
}
