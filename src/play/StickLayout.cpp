#include "play/StickLayout.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "state/FeelSettings.h"

Vec2 StickBasePosition(bool right) {
  // In the safe area's bottom corners, under the thumbs, clear of the arena's middle on every shape.
  const Rect safe = Camera::SafeArea();
  const float in = kStickRadius + 0.8f;
  return {right ? safe.xmax - in : safe.xmin + in, safe.ymin + in};
}

void FollowViewCorner::LateUpdate() {
  const Vec2 at = StickBasePosition(right != feel_settings::SticksMirrored());
  const Vec3 now = Object().Position();
  if (now.x != at.x || now.y != at.y) Object().SetPosition({at.x, at.y, now.z});
}
