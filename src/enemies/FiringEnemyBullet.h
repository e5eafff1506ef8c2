// One flame particle: drifts toward where the ship was when it left the outlet, turning from red to
// orange, burns the ship 0.1 on touch and is gone after half a second.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class EnemyManager;
class SpriteRenderer;

class FiringEnemyBullet : public Behaviour {
 public:
  static constexpr float kDamage = 0.1f;  // dealt to the ship by each flame particle
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(SceneObject& other) override;

  Sequence ColoringNumerator();

 private:
  ObjectHandle player;
  SpriteRenderer* myRenderer = nullptr;
  Color orangeColor{};
  Handle<EnemyManager> enemyManager;
  Vec3 target{};
  Vec3 pos{};
  bool removalAsked_ = false;
};
