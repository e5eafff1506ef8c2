#include "play/BulletScript.h"

#include "platform/Scene.h"
#include "platform/Time.h"

void BulletScript::FixedUpdate() {
  GetScene().FindAllWithTag("RealEnemy", EnemiesArray);
  if (EnemiesArray.empty()) return;
  // Along the shot's own axes, turned by the angle it was fired at.
  Object().Translate((EnemiesArray.front()->Position() - Object().Position()) * kHoming * Time::deltaTime);
}
