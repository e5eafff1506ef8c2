// The flame-thrower: walks up to 3.2 units from the ship, then sprays three flame particles every
// physics step from its three outlets. Ten hits.
#pragma once
#include "enemies/EnemyBase.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class FiringEnemyScript : public EnemyBase {
 public:
  FiringEnemyScript();
  static constexpr float kShotDamage = 10;     // taken from each of the ship's shots
  static constexpr float kContactDamage = 30;  // dealt to the ship on contact
  void Start() override;
  void FixedUpdate() override;

  Sequence TakeDamage();

 private:
  void OnShot(SceneObject& shot) override;
  void OnShip() override;

  ObjectHandle player;
  SpriteRenderer* triangleRenderer = nullptr;
  float myHealth = 100;
  Vec3 pos{};
  SceneObject* shootingPlace1 = nullptr;
  SceneObject* shootingPlace3 = nullptr;
  SceneObject* shootingPlace5 = nullptr;
};
