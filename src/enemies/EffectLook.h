// The look of an effect or a score pop-up over its one second: it grows (or rises) and fades out.
// The light of a blast (an additive picture) is capped while fewer flashes is on.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Render.h"

class EffectLook : public Behaviour {
 public:
  float grow = 0;   // added scale per second
  float rise = 0;   // world units risen over the whole life, fast at first, easing out
  float popIn = 0;  // seconds to swell from 60 % to full size
  float fadeAfter = 0.4f;
  float life = 1;
  // The tint the picture reaches as it fades out: a blast cools toward red instead of greying.
  Color fadeTint = Color::White();

  void Start() override;
  void Update() override;

 private:
  Sequence Play();
  Sequence look_;
  void LookAt(float age);  // the look `age` seconds into its life
  SpriteRenderer* sprite_ = nullptr;
  Color baseColor_ = Color::White();
  Vec3 base_{};
};
