/*
 * Works out the sizes and places of drawn things from their objects' transforms, and notes when
 * animations and bursts begin. Sizes are computed on demand, Place writes a widget's position back
 * to its object, and CrossFade and Play record only a time and a count, with a state where there
 * is one.
 */
#include "platform/Render.h"

#include <cmath>
#include <cstdint>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

Vec2 SpriteRenderer::BoundsSize() const {
  Vec3 s = Object().LossyScale();
  // A mirrored object has a negative scale, so the absolute value keeps the extent positive: 2
  // wide at scale -1.5 gives 3.
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Vec2 Image::BoundsSize() const {
  Vec3 s = Object().LossyScale();
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

Vec2 Button::HitSize() const {
  Vec3 s = Object().LossyScale();
  Vec2 base = hitSize;
  // The Image's unscaled size is taken because the scale is applied below. With neither a hitSize
  // nor an Image the area is empty.
  if (base.x == 0 && base.y == 0) {
    if (auto* img = Object().GetComponent<Image>()) base = img->size;
  }
  return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

float Widget::CanvasScale() {
  // The reference height fills the frame's height on every window: the frame is never narrower
  // than 4:3, and layouts keep what they centre within the reference's middle 1440 pixels.
  return 1;
}

void Button::SetPicture(PictureId face) {
  picture = face;
  if (auto* img = Object().GetComponent<Image>()) img->picture = face;
}

const Widget* Widget::Of(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->Parent())
    if (p->widget) return p->widget;
  return nullptr;
}

void Widget::Place() {
  SceneObject& o = Object();
  const Vec3 at = o.Position();
  if (canvas) {
    const float s = CanvasScale();
    const Vec3 scale{s, s, o.LocalScale().z};
    if (!(o.LocalScale() == scale)) o.SetLocalScale(scale);
    const Vec3 centre{Camera::position.x, Camera::position.y, at.z};
    if (!(at == centre)) o.SetPosition(centre);
    return;
  }
  if (!anchored) return;
  Vec3 s{1, 1, 1};
  if (const SceneObject* parent = o.Parent()) s = parent->LossyScale();
  const Rect safe = Camera::SafeArea();
  // With xmin -8, width 16, anchor.x 1, offset.x -1 and parent scale 0.5, x is -8 + 16 - 0.5 =
  // 7.5.
  const Vec3 p{safe.xmin + anchor.x * safe.Width() + offset.x * s.x,
               safe.ymin + anchor.y * safe.Height() + offset.y * s.y, at.z};
  if (!(at == p)) o.SetPosition(p);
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
