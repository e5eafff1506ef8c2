// The enemy that crawls up and blows up: rams the ship for 50, and when shot down its blast hurts
// a ship between 1 and 4 units away, unless the freeze or the shield is on. Five hits.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

#include "enemies/RuningEnemy.h"

class SuisideEnemy : public Behaviour {
 public:
  static constexpr float kShotDamage = 10;     // taken from each of the ship's shots
  static constexpr float kContactDamage = 50;  // dealt to the ship when it explodes on it
  // Its blast check: 20 between 3 and 4 units from the ship, 35 between 1 and 3.
  static constexpr float kFarBlastDamage = 20, kNearBlastDamage = 35;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(SceneObject& other) override;

  Sequence TakeDamage();

 private:
  KillWitnesses Witnesses() const { return {enemyManager, popUpScores, destroyEnemySound, anim}; }
  void BlastCheck();

  Rigidbody* rb = nullptr;
  ObjectHandle player;
  float Health = 50;
  bool killPaid = false;
  SpriteRenderer* myRenderer = nullptr;
  Color orange{};
  Handle<EnemyManager> enemyManager;
  Handle<PopUpScores> popUpScores;
  bool Killed = false;
  Vec3 pos{};
  Vec3 damagePos{};
  ObjectHandle playerDamageSound;
  ObjectHandle destroyEnemySound;
  Handle<Animator> anim;
};
