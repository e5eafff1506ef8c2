// The shooting enemy's shot: homes on the point where the ship stood when it left, slowing as it
// nears it. Hurts the ship 5, dies on the shield, and can be shot down by the ship's shots.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class EnemyManager;

class ShootingEnemyBulletScript : public Behaviour {
 public:
  static constexpr float kDamage = 5;  // dealt to the ship by each shot
  void Start() override;
  void Update() override;
  void OnTriggerEnter(SceneObject& other) override;

 private:
  ObjectHandle player;
  Handle<EnemyManager> enemyManager;
  Vec3 target{};
  ObjectHandle playerDamageSound;
};
