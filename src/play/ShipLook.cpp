/*
 * Colours the ship's halo to match the skin on show, and lays a streak behind each shot from how
 * far the shot moved between two late updates.
 */
#include "play/ShipLook.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

void ShipGlow::LateUpdate() {
  for (size_t i = 0; i < skins.size(); ++i)
    if (skins[i] == skin->picture) {
      // The sine swings this between 0.70 and 1.00 of the tone's alpha, one beat in about 1.6 s.
      const float pulse = 0.85f + 0.15f * static_cast<float>(std::sin(Time::time * 4.0));
      glow->color = {tones[i].r, tones[i].g, tones[i].b, tones[i].a * pulse};
      return;
    }
}

void ShotTrail::Start() {
  last_ = Object().Position();
  streak->color.a = 0;
}

void ShotTrail::LateUpdate() {
  const Vec3 now = Object().Position();
  const Vec2 moved = (now - last_).XY();
  last_ = now;
  const float distance = moved.Magnitude();
  // A still shot has no direction, and its distance is a divisor below.
  if (distance < 1e-4f) return;
  // About three frames of travel behind the shot, in its own frame (the parent is turned).
  const float length = mathf::Clamp(distance * 3, kMinLength, kMaxLength);
  const float angle = mathf::AngleOf(moved.x, moved.y);
  SceneObject& o = streak->Object();
  o.SetRotation(angle);
  // A step of 0.2 gives length 0.6, centred 0.3 back so the front end touches the shot.
  o.SetPosition(now - Vec3(moved / distance * (length * 0.5f)));
  streak->size = {length, streak->size.y};
  streak->color.a = 1;
}
