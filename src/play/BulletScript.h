// The ship's shot: every physics step it is pulled straight toward the first live enemy, on top
// of the velocity it was fired with, whatever way its picture faces.
#pragma once
#include <vector>

#include "platform/Behaviour.h"

class BulletScript : public Behaviour {
 public:
  static constexpr float kHoming = 15;  // share of the way to the first enemy per second
  std::vector<SceneObject*> EnemiesArray;
  void FixedUpdate() override;
};
