// What the career spawner and the endless spawner share: the templates of what comes into the
// arena, the fade-in from black, the spawn points of the four enemy kinds and the medkit's place.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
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
  Handle<SpriteRenderer> blackPhoto;

  Sequence SmoothStart();

  // The routines of the repeating calls of the same names: one spawn of a kind, one medkit; each
  // does nothing while the spawner holds.
  void RunningEnemy();
  void ShootingEnemy();
  void FiringEnemy();
  void SuisideEnemy();
  void MedKit();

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
  // Whether spawns and medkits are held back now.
  virtual bool Held() const = 0;
  // Begins the repeating enemy calls "RunningEnemy", "ShootingEnemy", "FiringEnemy" and
  // "SuisideEnemy" with these periods and first delays (in that order of kinds), with "MedKit" at
  // its minute between the firing and the suicide calls when asked.
  void BeginCalls(const float (&periods)[4], const float (&delays)[4], bool withMedkit);
  // The fade decision of a round's set-up: fades in when the round was entered from the menu or
  // restarted from the lost panel, clearing only the flag that decided.
  void FadeInIfEntered();

 private:
  void Spawn(const Template& tpl, const SpawnEdges& edges);
};
