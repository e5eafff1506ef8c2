#include "enemies/EffectLook.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void EffectLook::Start() {
  sprite_ = Object().GetComponent<SpriteRenderer>();
  baseAlpha_ = sprite_ ? sprite_->color.a : 1;
  base_ = Object().LocalPosition();
  born_ = Time::time;
}

void EffectLook::Update() {
  float age = static_cast<float>(Time::time - born_);
  float s = 1 + grow * age;
  if (popIn > 0) s *= 0.6f + 0.4f * mathf::Clamp01(age / popIn);
  if (grow != 0 || popIn > 0) Object().SetLocalScale({s, s, 1});
  if (rise != 0) {
    float left = 1 - mathf::Clamp01(age / life);
    Object().SetLocalPosition(base_ + Vec3{0, rise * (1 - left * left), 0});
  }
  if (sprite_ && age > fadeAfter) sprite_->color.a = baseAlpha_ * mathf::Clamp01(1 - (age - fadeAfter) / (life - fadeAfter));
}
