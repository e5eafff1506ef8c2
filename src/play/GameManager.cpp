#include "play/GameManager.h"

#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

void GameManager::Start() {
  StartSceneCanvasStatics::CareerModeIsOn = true;
  FadeInIfEntered();
  BeginCalls({runningEnemyRate, shootingEnemyRate, firirngEnemyRate, suisideEnemyRate},
             {runningEnemyTime, shootingEnemyTime, firingEnemyTime, suisideEnemyTime}, true);
}

bool GameManager::Held() const { return PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon; }
