// The enemy that keeps its distance: closes in to 4.3 units, holds there facing the ship, and
// fires an aimed shot every second, each announced by a muzzle glow that grows for 0.4 s. Two hits.
#pragma once
#include <vector>

#include "enemies/EnemyBase.h"
#include "platform/Sequence.h"

// The hit flash of the shooting enemy, shared by the firing enemy: the body goes red to white and
// back to red over 0.07 s each way, and ends red.
Sequence RedHitFlash(SpriteRenderer* body);

class ShootingEnemy : public EnemyBase {
 public:
  ShootingEnemy();
  static constexpr float kShotDamage = 10;     // taken from each of the ship's shots
  static constexpr float kContactDamage = 10;  // dealt to the ship on contact
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  Sequence BulletEffectNumerator();
  Sequence TakeDamage();

 private:
  void OnShot(SceneObject& shot) override;
  void OnShip() override;

  ObjectHandle player;
  float nextShootTime = 0;
  float fireRate = 1;
  SceneObject* shootingPoint = nullptr;
  SceneObject* bulletEffecttransform = nullptr;
  std::vector<SpriteRenderer*> spriteRenderers;
  float Health = 20;
};
