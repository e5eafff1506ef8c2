#include "play/StickLayout.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/SceneObject.h"

Vec2 StickBasePosition(bool right) {
  // A ring's width in from the side and up from the bottom on wide views; on narrow ones each
  // stick stands in the middle of its half, so the two never meet.
  const float halfW = Camera::ViewWidth() / 2, halfH = Camera::ViewHeight() / 2;
  const float x = halfW - std::min(2.6f, halfW / 2);
  return {Camera::position.x + (right ? x : -x), Camera::position.y - halfH + 2};
}

void FollowViewCorner::LateUpdate() {
  const Vec2 at = StickBasePosition(right);
  const Vec3 now = Object().Position();
  if (now.x != at.x || now.y != at.y) Object().SetPosition({at.x, at.y, now.z});
}
