// Lays a round's corner widget out for a left hand: while the sticks are mirrored (the right thumb
// moves, the left one aims and fires) the widget it sits on trades its side of the view for the
// other, its text aligned to match, so the buttons the aiming thumb presses sit on the left.
#pragma once
#include "platform/Behaviour.h"

class LeftHandHud : public Behaviour {
 public:
  void Start() override;
};
