#include "play/GameManager.h"

#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {
bool RoundOver() { return PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon; }
}  // namespace

void GameManager::Start() {
  StartSceneCanvasStatics::CareerModeIsOn = true;
  FadeInIfEntered();
  InvokeRepeating("RunningEnemy", &GameManager::RunningEnemy, runningEnemyTime, runningEnemyRate);
  InvokeRepeating("ShootingEnemy", &GameManager::ShootingEnemy, shootingEnemyTime, shootingEnemyRate);
  InvokeRepeating("FiringEnemy", &GameManager::FiringEnemy, firingEnemyTime, firirngEnemyRate);
  InvokeRepeating("MedKit", &GameManager::MedKit, kMedkitDelay, kMedkitPeriod);
  InvokeRepeating("SuisideEnemy", &GameManager::SuisideEnemy, suisideEnemyTime, suisideEnemyRate);
}

void GameManager::Spawn(const Template& tpl, const SpawnEdges& edges) {
  if (!RoundOver()) SpawnAt(tpl, edges);
}

void GameManager::RunningEnemy() { Spawn(runningEnemy, kRunningEdges); }
void GameManager::ShootingEnemy() { Spawn(shootingEnemy, kShootingEdges); }
void GameManager::FiringEnemy() { Spawn(firingEnemy, kFiringEdges); }
void GameManager::SuisideEnemy() { Spawn(suisideEnemy, kSuisideEdges); }

void GameManager::MedKit() {
  if (!RoundOver()) PlaceMedkit();
}
