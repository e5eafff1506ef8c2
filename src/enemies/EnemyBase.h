// What the four kinds of enemy share: the scene pieces they reach (the effects hub, the pop-ups,
// the two sounds, the endless score text), a kill paid once, and the order in which a contact is
// read: a shot of the ship, the ship itself, the shield, a rocket (any other tag does nothing).
// Each kind says what a shot and a ram do to it, and what a shield or rocket kill pays.
#pragma once
#include "enemies/KillBookkeeping.h"
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Physics.h"

class EnemyBase : public Behaviour {
 public:
  void OnTriggerEnter(SceneObject& other) final;

 protected:
  // `shieldRoute` and `rocketRoute` are what a kill by the shield and by a rocket pay.
  EnemyBase(const KillKind& kind, const KillRoute& shieldRoute, const KillRoute& rocketRoute)
      : kind_(kind), shieldRoute_(shieldRoute), rocketRoute_(rocketRoute) {}

  // The hub, the pop-ups, both sounds, the ship into `ship`, its own body and, in endless rounds
  // only, the score text's animation controller.
  void FindWitnesses(ObjectHandle& ship);
  // The ship, the object named "Player" (by name, so it is found whatever its tag), as `kept` holds
  // it: looked up again only once the object found is gone.
  static SceneObject& Ship(ObjectHandle& kept);
  // The kill bookkeeping of this kind on `route`, spending `alsoDestroyed` (a shot or a rocket).
  void Kill(const KillRoute& route, SceneObject* alsoDestroyed = nullptr);

  virtual void OnShot(SceneObject& shot) = 0;
  virtual void OnShip() = 0;

  Rigidbody* rb = nullptr;
  bool killPaid = false;
  Handle<EnemyManager> enemyManager;
  Handle<PopUpScores> ScoresMessages;
  ObjectHandle playerDamageSound;
  ObjectHandle destroyEnemySound;
  Handle<Animator> anim;

 private:
  const KillKind& kind_;
  const KillRoute& shieldRoute_;
  const KillRoute& rocketRoute_;
};
