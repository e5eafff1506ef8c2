// Tints the ship for a moment when its health changes: red when it is hurt, green when healed.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Render.h"

class HealthFlash : public Behaviour {
 public:
  SpriteRenderer* skin = nullptr;
  static constexpr float kLength = 0.3f;

  // After every per-frame routine, so that the first look sees the health the round starts with.
  void LateUpdate() override;

 private:
  Sequence Flash(Color tint);
  Sequence flash_;
  bool seen_ = false;
  float last_ = 0;
};
