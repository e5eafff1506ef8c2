/*
 * Gives each child flake its own fall speed and sway phase once, then moves, turns and wraps the
 * flakes in each frame.
 */
#include "enemies/SnowFall.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void SnowFall::Start() {
  for (SceneObject* f : Object().Children())
    flakes_.push_back({f, scatter_.Range(0.6f, 1.4f), scatter_.Range(0.f, 6.28f)});
}

void SnowFall::Update() {
  // The extra half unit lets flakes leave and re-enter just outside the view.
  const float halfW = Camera::ViewWidth() / 2 + 0.5f, halfH = Camera::ViewHeight() / 2 + 0.5f;
  for (Flake& f : flakes_) {
    Vec3 p = f.obj->LocalPosition();
    f.sway += Time::deltaTime * 1.3f;
    p.y -= f.fall * Time::deltaTime;
    p.x += std::sin(f.sway) * 0.3f * Time::deltaTime;
    if (p.y < -halfH) p = {scatter_.Range(-halfW, halfW), halfH, 0};
    f.obj->SetLocalPosition(p);
    f.obj->SetLocalRotation(f.obj->LocalRotation() + 20 * Time::deltaTime);
  }
}
