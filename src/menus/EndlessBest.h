// The endless high score under the menu's endless button: "Best : N" once there is one, the
// button's own hint before that.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"

class EndlessBest : public Behaviour {
 public:
  Handle<TextLabel> line;
  std::string hint;  // shown while there is no score yet

  void Update() override;
};
