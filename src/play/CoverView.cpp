/*
 * Sizes a sprite to a 16:9 rectangle covering the window plus a margin, centred on the camera at
 * its own depth.
 */
#include "play/CoverView.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

void CoverView::Fit(SpriteRenderer& s) {
  const float margin = 1;  // a world unit to spare on each side
  float w = Camera::WindowWidth() + 2 * margin, h = Camera::WindowHeight() + 2 * margin;
  // A 12 x 10 area gives 108 < 160, so the width grows to 17.8.
  if (w * 9 < h * 16) w = h * 16 / 9;
  else h = w * 9 / 16;
  s.size = {w, h};
  const Vec3 at = s.Object().Position();
  if (at.x != Camera::position.x || at.y != Camera::position.y)
    s.Object().SetPosition({Camera::position.x, Camera::position.y, at.z});
}
