#include "enemies/EffectLook.h"

#include "platform/SceneObject.h"
#include "state/FeelSettings.h"

void EffectLook::Start() {
  sprite_ = Object().GetComponent<SpriteRenderer>();
  if (sprite_) {
    // A blast's light is drawn dimmer for a player who asked for fewer flashes.
    if (sprite_->additive) sprite_->color.a *= feel_settings::FlashCap();
    baseColor_ = sprite_->color;
  }
  base_ = Object().LocalPosition();
  look_ = Play();
}

// Stepped in the update pass, so that a routine later in the pass sees this frame's look, and an
// effect hidden for a while takes up its look where its age has got to.
void EffectLook::Update() { look_.RunIfDue(); }

Sequence EffectLook::Play() {
  co_await Tween(life, [this](float t) { LookAt(t * life); });
  // Faded out for good: it stays at its last look until its owner frees it.
  LookAt(life);
}

void EffectLook::LookAt(float age) {
  float s = 1 + grow * age;
  if (popIn > 0) s *= 0.6f + 0.4f * mathf::Clamp01(age / popIn);
  if (grow != 0 || popIn > 0) Object().SetLocalScale({s, s, 1});
  if (rise != 0) {
    const float left = 1 - mathf::Clamp01(age / life);
    Object().SetLocalPosition(base_ + Vec3{0, rise * (1 - left * left), 0});
  }
  if (sprite_ && age > fadeAfter) {
    const float left = mathf::Clamp01(1 - (age - fadeAfter) / (life - fadeAfter));
    const Color& c = baseColor_;
    sprite_->color = {c.r * mathf::Lerp(fadeTint.r, 1, left), c.g * mathf::Lerp(fadeTint.g, 1, left),
                      c.b * mathf::Lerp(fadeTint.b, 1, left), c.a * left};
  }
}
