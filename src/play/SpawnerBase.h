// What the career spawner and the endless spawner share: the templates of what comes into the
// arena, the fade-in from black, the spawn points of the four enemy kinds and the medkit's place.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Template.h"

class SpawnerBase : public Behaviour {
 public:
  static constexpr float kFadeInSeconds = 0.4f;
  static constexpr float kMedkitDelay = 60, kMedkitPeriod = 60;
  static constexpr float kMedkitReach = 4.5f;  // a medkit lands within this of the centre on both axes

  Template runningEnemy;
  Template shootingEnemy;
  Template firingEnemy;
  Template medkitTemplate;
  Template suisideEnemy;
  SpriteRenderer* blackPhoto = nullptr;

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

 protected:
  // The fade decision of a round's set-up: fades in when the round was entered from the menu or
  // restarted from the lost panel, clearing only the flag that decided.
  void FadeInIfEntered();
  // One spawn of a kind at a fresh spawn point (the draws are made even when the template is
  // missing, so the schedule and the random sequence stay the same).
  void SpawnAt(const Template& tpl, const SpawnEdges& edges);
  // One medkit at a random place.
  void PlaceMedkit();
};
