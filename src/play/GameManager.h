// The career spawner: marks the round as a career round, fades it in when it was entered from the
// menu or the lost panel, and brings in enemies and medkits on repeating calls.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Render.h"
#include "platform/Template.h"
#include "state/GameManagerStatics.h"

class GameManager : public Behaviour, public GameManagerStatics {
 public:
  Template runningEnemy;
  Template shootingEnemy;
  Template firingEnemy;
  Template medkitTemplate;
  Template suisideEnemy;
  SpriteRenderer* blackPhoto = nullptr;

  void Start() override;

  void RunningEnemy();
  void ShootingEnemy();
  void FiringEnemy();
  void SuisideEnemy();
  void MedKit();
  Sequence SmoothStart();

  // Where a kind enters: sides 0 and 1 fix x = +/-sideX with y real in [-sideY, sideY]; sides 2
  // and 3 fix y = +/-edgeY with x a whole number in [-edgeX, edgeX).
  struct SpawnEdges {
    float sideX, sideY;
    int edgeX;
    float edgeY;
  };
  static constexpr SpawnEdges kRunningEdges{10, 4.5f, 8, 5.5f};
  static constexpr SpawnEdges kShootingEdges{10, 5, 10, 5};
  static constexpr SpawnEdges kFiringEdges{17.98f, 4.5f, 8, 12.86f};
  static constexpr SpawnEdges kSuisideEdges{10, 4.5f, 8, 7};
  static Vec3 SpawnPoint(const SpawnEdges& edges);

 private:
  void Spawn(const Template& tpl, const SpawnEdges& edges);
};
