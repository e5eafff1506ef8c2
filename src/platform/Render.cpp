#include "platform/Render.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

Vec2 SpriteRenderer::BoundsSize() const {
  Vec3 s = Object().LossyScale();
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Vec2 Image::BoundsSize() const {
  Vec3 s = Object().LossyScale();
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Vec2 Button::HitSize() const {
  Vec3 s = Object().LossyScale();
  Vec2 base = hitSize;
  if (base.x == 0 && base.y == 0) {
    if (auto* img = Object().GetComponent<Image>()) base = img->size;
  }
  return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

void Animator::CrossFade(const std::string& name, float seconds) {
  state = name;
  stateStart = Time::time;
  fadeTime = seconds;
  ++changes;
}

void ParticleEffect::Play() {
  playedAt = Time::time;
  ++plays;
}
