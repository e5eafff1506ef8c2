// Keeps its object inside the visible arena, one sprite size in from every screen edge, after every
// other move of the frame.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "state/ExecutionOrder.h"

class Clamp : public Behaviour {
 public:
  static constexpr int ExecutionOrder = exec_order::kClamp;
  Vec2 boundaries{};
  float playerWidth = 0;
  float playerHeight = 0;
  SpriteRenderer* playerSprite = nullptr;

  void Start() override;
  void LateUpdate() override;
};
