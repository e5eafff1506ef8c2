// Keeps a 16:9 backdrop covering the whole view, uniformly scaled, whatever the window's shape
// (a phone wider than 16:9, a 4:3 tablet, a window resized during the round).
#pragma once
#include "platform/Behaviour.h"
#include "platform/Render.h"

class CoverView : public Behaviour {
 public:
  SpriteRenderer* sprite = nullptr;
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};
