// The running enemy: chases the ship at a constant speed, facing it, and dies at one hit.
#pragma once
#include "enemies/EnemyBase.h"

class RuningEnemy : public EnemyBase {
 public:
  static constexpr float kSpeed = 5;
  static constexpr float kContactDamage = 10;
  static constexpr KillKind kKind{&EnemyManager::ExplosionEffect, &PopUpScores::PopUpScorePlusOne, 1};

  RuningEnemy() : EnemyBase(kKind, kill_routes::kShield, kill_routes::kRocket) {}
  void Start() override;
  void FixedUpdate() override;

 private:
  void OnShot(SceneObject& shot) override;
  void OnShip() override;

  ObjectHandle target;
};
