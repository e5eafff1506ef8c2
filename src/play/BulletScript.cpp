#include "play/BulletScript.h"

#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/GameTags.h"

void BulletScript::FixedUpdate() {
  GetScene().FindAllWithTag(tags::RealEnemy, EnemiesArray);
  if (EnemiesArray.empty()) return;
  // In world axes: turned by the shot's own angle (the pointer's, in the pointer scheme) the pull
  // pushes a shot fired away from the enemy further away every step.
  Object().SetPosition(Object().Position() +
                       (EnemiesArray.front()->Position() - Object().Position()) * kHoming * Time::deltaTime);
}
