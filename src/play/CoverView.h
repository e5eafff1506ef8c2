// Keeps a 16:9 backdrop covering the whole window, uniformly scaled and centred on the camera,
// whatever the window's shape (a phone wider than 16:9, a 4:3 tablet, a portrait window, a window
// resized on the way).
#pragma once
#include "platform/Behaviour.h"
#include "platform/Render.h"

class CoverView : public Behaviour {
 public:
  SpriteRenderer* sprite = nullptr;
  void Start() override { Fit(*sprite); }
  void LateUpdate() override { Fit(*sprite); }

  static void Fit(SpriteRenderer& s);
};
