// Where the three power-up buttons stand, for the control scheme in use and the window's shape.
// With the pointer: a small column tucked into the bottom right corner, out of the fight's way.
// With the sticks: full size on an arc over the right stick, clear of its ring and within reach
// of the right thumb. On narrow windows, where the canvas shrinks, a ring keeps a size a finger
// can still hit.
#pragma once
#include "platform/Behaviour.h"

class PowerButtonsLayout : public Behaviour {
 public:
  SceneObject* roots[3] = {};  // top to bottom (pointer) and right to left (sticks)
  float ringPx = 150;          // a button's ring as laid out, in pixels of the reference screen

  void LateUpdate() override { Arrange(); }
  void Arrange();
};
