// The enemy that crawls up and blows up: rams the ship for 50, and when shot down its blast hurts
// a ship between 1 and 4 units away, unless the freeze or the shield is on. Five hits.
#pragma once
#include "enemies/EnemyBase.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class SuisideEnemy : public EnemyBase {
 public:
  SuisideEnemy();
  static constexpr float kShotDamage = 10;     // taken from each of the ship's shots
  static constexpr float kContactDamage = 50;  // dealt to the ship when it explodes on it
  // Its blast check: 20 between 3 and 4 units from the ship, 35 between 1 and 3.
  static constexpr float kFarBlastDamage = 20, kNearBlastDamage = 35;
  void Start() override;
  void Update() override;

  Sequence TakeDamage();

 private:
  void OnShot(SceneObject& shot) override;
  void OnShip() override;
  void BlastCheck();

  ObjectHandle player;
  float Health = 50;
  SpriteRenderer* myRenderer = nullptr;
  Color orange{};
  bool Killed = false;
  Vec3 pos{};
  Vec3 damagePos{};
};
