// Where the three power-up buttons stand, for the control scheme in use and the window's shape.
// With the pointer: a column of the smallest rings a thumb can press, tucked into the bottom right
// corner of the safe area, out of the fight's way. With the sticks: full size on an arc over the
// right stick, clear of its ring and within reach of the right thumb.
#pragma once
#include "platform/Behaviour.h"

class PowerButtonsLayout : public Behaviour {
 public:
  SceneObject* roots[3] = {};  // top to bottom (pointer) and right to left (sticks)
  float ringPx = 150;          // a button's ring as laid out, in pixels of the reference screen
  float smallRingPx = 144;     // the pointer scheme's smaller ring, likewise

  void LateUpdate() override { Arrange(); }
  void Arrange();
};
