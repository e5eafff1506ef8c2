/*
 * Puts the spawner and the score pop-ups on one object. The maker picks only the spawner's type;
 * its templates are set here through SpawnerBase, alike for each kind of round.
 */
#include "content/RoundSpawner.h"

#include "content/EnemyTemplates.h"
#include "content/RoundTemplates.h"
#include "play/SpawnerBase.h"
#include "round/PopUpScores.h"

SpawnerBase* BuildSpawner(Scene& scene, SpawnerMaker make, SpriteRenderer* blackPhoto) {
  SceneObject* gm = scene.CreateObject("GameManager");
  SpawnerBase* spawner = make(*gm);
  spawner->runningEnemy = RunningEnemyTemplate();
  spawner->shootingEnemy = ShootingEnemyTemplate();
  spawner->firingEnemy = FiringEnemyTemplate();
  spawner->suisideEnemy = SuisideEnemyTemplate();
  spawner->medkitTemplate = MedkitTemplate();
  spawner->blackPhoto = blackPhoto;
  auto* popUps = gm->AddComponent<PopUpScores>();
  // The amount picks the picture, 1 giving "popup_plus1", so it must match the field's name.
  popUps->popUpScorePlusOne = PopUpTemplate(1);
  popUps->popUpScorePlusTwenty = PopUpTemplate(20);
  popUps->popUpScorePlusTwo = PopUpTemplate(2);
  popUps->popUpScorePlusFive = PopUpTemplate(5);
  return spawner;
}
