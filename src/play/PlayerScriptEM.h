// The endless ship: the shared ship with the pointer and stick schemes, and the keyboard scheme
// (AnalogControls 3) that Space switches on: the axes "Horizontal" and "Vertical" move the ship,
// the pointer aims and its button fires toward it. Its round is over once the ship is destroyed.
#pragma once
#include "platform/Math.h"
#include "play/ShipBase.h"
#include "state/PlayerScriptEMStatics.h"

class PlayerScriptEM : public ShipBase {
 public:
  static constexpr float kKeyboardSpeed = 15;       // world units a second on each axis at full tilt
  static constexpr float kKeyboardShotSpeed = 500;  // shot velocity toward the pointer, times the step length

  void FixedUpdate() override;
  void Update() override;

 protected:
  bool RoundOver() const override { return PlayerScriptEMStatics::playerKilled; }
  // Only a finger strictly right of the middle starts the right stick.
  bool StartsRightStick(float x) const override;

 private:
  void PcControlling(Vec3 d);
  // A Space press in a frame that has no physics step is kept for the next step, so no press is
  // lost at frame rates above the physics rate; the ship's destruction drops it, so a continue
  // never switches the scheme by a press made in the round before.
  bool spaceKept_ = false;
  bool steppedThisFrame_ = false;
};
