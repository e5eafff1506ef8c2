// Asks a player holding a phone upright to turn it: the arena is made for landscape. While the
// window is portrait on a touch screen the prompt shows over everything; a round it interrupts
// pauses (MainSceneCanvas), and stays paused once the device is turned back.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"

class TurnDevicePrompt : public Behaviour {
 public:
  ObjectHandle prompt;  // set in the scene: the prompt's panel, hidden at start

  static bool Wanted();
  void Update() override;
};
