#include "play/GameManager.h"

#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/Fade.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

void GameManager::Start() {
  StartSceneCanvasStatics::CareerModeIsOn = true;
  if (StartSceneCanvasStatics::startPanelWasTrue) {
    StartSequence(SmoothStart());
    StartSceneCanvasStatics::startPanelWasTrue = false;
  } else if (MainSceneCanvasStatics::lostPanelWasTrue) {
    StartSequence(SmoothStart());
    MainSceneCanvasStatics::lostPanelWasTrue = false;
  }
  InvokeRepeating("RunningEnemy", &GameManager::RunningEnemy, runningEnemyTime, runningEnemyRate);
  InvokeRepeating("ShootingEnemy", &GameManager::ShootingEnemy, shootingEnemyTime, shootingEnemyRate);
  InvokeRepeating("FiringEnemy", &GameManager::FiringEnemy, firingEnemyTime, firirngEnemyRate);
  InvokeRepeating("MedKit", &GameManager::MedKit, 60.f, 60.f);
  InvokeRepeating("SuisideEnemy", &GameManager::SuisideEnemy, suisideEnemyTime, suisideEnemyRate);
}

Sequence GameManager::SmoothStart() {
  co_await Fade(blackPhoto, 1, 0, 0.4f);
  blackPhoto->color.a = 0;
}

Vec3 GameManager::SpawnPoint(const SpawnEdges& e) {
  switch (Random::Range(0, 4)) {
    case 0: return {e.sideX, Random::Range(-e.sideY, e.sideY), 0};
    case 1: return {-e.sideX, Random::Range(-e.sideY, e.sideY), 0};
    case 2: return {static_cast<float>(Random::Range(-e.edgeX, e.edgeX)), e.edgeY, 0};
    default: return {static_cast<float>(Random::Range(-e.edgeX, e.edgeX)), -e.edgeY, 0};
  }
}

void GameManager::Spawn(const Template& tpl, const SpawnEdges& edges) {
  if (PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon) return;
  Vec3 at = SpawnPoint(edges);
  // A kind whose template the scene does not have yet keeps its schedule and creates nothing.
  if (tpl) Instantiate(tpl, at, 0);
}

void GameManager::RunningEnemy() { Spawn(runningEnemy, kRunningEdges); }
void GameManager::ShootingEnemy() { Spawn(shootingEnemy, kShootingEdges); }
void GameManager::FiringEnemy() { Spawn(firingEnemy, kFiringEdges); }
void GameManager::SuisideEnemy() { Spawn(suisideEnemy, kSuisideEdges); }

void GameManager::MedKit() {
  if (PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon) return;
  SceneObject* kit = Instantiate(medkitTemplate);
  float x = Random::Range(-4.5f, 4.5f);
  float y = Random::Range(-4.5f, 4.5f);
  kit->SetPosition({x, y, 0});
}
