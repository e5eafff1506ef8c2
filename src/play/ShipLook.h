// How the ship and its shots look as they move, beside the rules: a halo under the ship in the
// tone of the skin in use, and a streak behind each shot along the way it really flies (a shot's
// picture keeps the angle it was fired at, which in the pointer scheme is the pointer's).
#pragma once
#include <array>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Render.h"
#include "state/Cursors.h"

class ShipGlow : public Behaviour {
 public:
  SpriteRenderer* skin = nullptr;  // the ship's picture, whose skin picks the tone
  SpriteRenderer* glow = nullptr;
  std::array<PictureId, cursors::kCount> skins{};  // the ships' pictures and glow tones
  std::array<Color, cursors::kCount> tones{};
  void LateUpdate() override;
};

class ShotTrail : public Behaviour {
 public:
  SpriteRenderer* streak = nullptr;  // on a child of the shot
  static constexpr float kMinLength = 0.15f, kMaxLength = 0.9f;
  void Start() override;
  void LateUpdate() override;

 private:
  Vec3 last_{};
};
