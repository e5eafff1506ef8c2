// The flame-thrower: walks up to 3.2 units from the ship, then sprays three flame particles every
// physics step from its three outlets. Ten hits.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

#include "enemies/RuningEnemy.h"

class FiringEnemyScript : public Behaviour {
 public:
  static constexpr float kShotDamage = 10;     // taken from each of the ship's shots
  static constexpr float kContactDamage = 30;  // dealt to the ship on contact
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(SceneObject& other) override;

  Sequence TakeDamage();

 private:
  KillWitnesses Witnesses() const { return {enemyManager, popUpScores, destroyEnemySound, anim}; }

  ObjectHandle player;
  Rigidbody* rb = nullptr;
  SpriteRenderer* triangleRenderer = nullptr;
  Handle<EnemyManager> enemyManager;
  Handle<PopUpScores> popUpScores;
  float myHealth = 100;
  bool killPaid = false;
  Vec3 pos{};
  SceneObject* shootingPlace1 = nullptr;
  SceneObject* shootingPlace3 = nullptr;
  SceneObject* shootingPlace5 = nullptr;
  ObjectHandle playerDamageSound;
  ObjectHandle destroyEnemySound;
  Handle<Animator> anim;
};
