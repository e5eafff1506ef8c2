#include "enemies/EnemyBase.h"

#include "platform/Scene.h"
#include "state/StartSceneCanvasStatics.h"

void EnemyBase::FindWitnesses() {
  if (StartSceneCanvasStatics::EndlessModeIsOn) anim = ScoreTextAnimator();
  enemyManager = EnemyManager::Find();
  ScoresMessages = PopUpScores::Find();
  playerDamageSound = FindObject("PlayerDamageSound");
  destroyEnemySound = FindObject("DestroyEnemySound");
  rb = Object().GetComponent<Rigidbody>();
}

void EnemyBase::Kill(const KillRoute& route, SceneObject* alsoDestroyed) {
  KillBookkeeping(Object(), killPaid, kind_, route, {enemyManager, ScoresMessages, destroyEnemySound, anim},
                  alsoDestroyed);
}

void EnemyBase::OnTriggerEnter(SceneObject& other) {
  if (other.CompareTag("Bullet")) {
    OnShot(other);
  } else if (other.CompareTag("Player")) {
    OnShip();
  } else if (other.CompareTag("Shield")) {
    Kill(shieldRoute_);
  } else if (other.CompareTag("Rockets")) {
    Kill(rocketRoute_, &other);
  }
}
