// A simple built-in player for demos: aims at the nearest enemy, holds fire, steers away from
// what comes too close, and presses on through the round panels.
#pragma once
#include "platform/Input.h"

class Scene;

class Autoplay {
 public:
  // Writes this frame's input, after the platform's own events.
  void Drive(Scene& scene, InputState& input);

 private:
  double nextClick_ = 0;
};
