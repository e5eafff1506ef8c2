/*
 * Fades a round in from black and brings enemies and medkits into the arena on repeating calls.
 * BeginCalls sets the schedules, and each enemy call goes through Spawn, which asks Held() and
 * then draws a point on one of four sides. A call that comes while the spawner holds is dropped,
 * not made up for later.
 */
#include "play/SpawnerBase.h"

#include "platform/Random.h"
#include "platform/Scene.h"
#include "state/Fade.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/StartSceneCanvasStatics.h"

void SpawnerBase::FadeInIfEntered() {
  // With both flags up, only the start panel's is cleared here; the lost panel's stays up for a
  // later call.
  if (StartSceneCanvasStatics::startPanelWasTrue) {
    StartSequence(SmoothStart());
    StartSceneCanvasStatics::startPanelWasTrue = false;
  } else if (MainSceneCanvasStatics::lostPanelWasTrue) {
    StartSequence(SmoothStart());
    MainSceneCanvasStatics::lostPanelWasTrue = false;
  }
}

Sequence SpawnerBase::SmoothStart() {
  co_await Fade(blackPhoto, 1, 0, kFadeInSeconds);
  blackPhoto->color.a = 0;
}

Vec3 SpawnerBase::SpawnPoint(const SpawnEdges& e) {
  // The upper bound is left out, so the default is side 3. For kRunningEdges, side 2 gives a whole
  // x from -8 to 7 at y = 5.5.
  switch (Random::Range(0, 4)) {
    case 0: return {e.sideX, Random::Range(-e.sideY, e.sideY), 0};
    case 1: return {-e.sideX, Random::Range(-e.sideY, e.sideY), 0};
    case 2: return {static_cast<float>(Random::Range(-e.edgeX, e.edgeX)), e.edgeY, 0};
    default: return {static_cast<float>(Random::Range(-e.edgeX, e.edgeX)), -e.edgeY, 0};
  }
}

void SpawnerBase::BeginCalls(const float (&periods)[4], const float (&delays)[4], bool withMedkit) {
  // Index 3 of both arrays belongs to the suicide call, although the medkit call may be registered
  // before it.
  InvokeRepeating("RunningEnemy", &SpawnerBase::RunningEnemy, delays[0], periods[0]);
  InvokeRepeating("ShootingEnemy", &SpawnerBase::ShootingEnemy, delays[1], periods[1]);
  InvokeRepeating("FiringEnemy", &SpawnerBase::FiringEnemy, delays[2], periods[2]);
  if (withMedkit) InvokeRepeating("MedKit", &SpawnerBase::MedKit, kMedkitDelay, kMedkitPeriod);
  InvokeRepeating("SuisideEnemy", &SpawnerBase::SuisideEnemy, delays[3], periods[3]);
}

void SpawnerBase::Spawn(const Template& tpl, const SpawnEdges& edges) {
  if (Held()) return;
  Vec3 at = SpawnPoint(edges);
  // A kind whose template the scene does not have yet keeps its schedule and creates nothing.
  if (tpl) Instantiate(tpl, at, 0);
}

void SpawnerBase::RunningEnemy() { Spawn(runningEnemy, kRunningEdges); }
void SpawnerBase::ShootingEnemy() { Spawn(shootingEnemy, kShootingEdges); }
void SpawnerBase::FiringEnemy() { Spawn(firingEnemy, kFiringEdges); }
void SpawnerBase::SuisideEnemy() { Spawn(suisideEnemy, kSuisideEdges); }

void SpawnerBase::MedKit() {
  if (Held()) return;
  SceneObject* kit = Instantiate(medkitTemplate);
  float x = Random::Range(-kMedkitReach, kMedkitReach);
  float y = Random::Range(-kMedkitReach, kMedkitReach);
  kit->SetPosition({x, y, 0});
}
