// Where the ship's two stick bases stand in the view, and the behaviour that keeps a base in its
// corner when the window changes shape.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"

// Where a stick base stands for the present window, and the radius of its ring (world units).
Vec2 StickBasePosition(bool right);
inline constexpr float kStickRadius = 1.1f;

class FollowViewCorner : public Behaviour {
 public:
  bool right = false;  // the aiming stick's base; for a left hand the two bases trade corners
  void LateUpdate() override;
};
