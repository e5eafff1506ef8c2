/*
 * Marks career mode, then begins the enemy and medkit calls with the periods and delays held in
 * GameManagerStatics; Held reports when the round has ended.
 */
#include "play/GameManager.h"

#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

void GameManager::Start() {
  StartSceneCanvasStatics::CareerModeIsOn = true;
  FadeInIfEntered();
  using G = GameManagerStatics;
  BeginCalls({G::runningEnemyRate, G::shootingEnemyRate, G::firirngEnemyRate, G::suisideEnemyRate},
             {G::runningEnemyTime, G::shootingEnemyTime, G::firingEnemyTime, G::suisideEnemyTime}, true);
}

bool GameManager::Held() const { return PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon; }
