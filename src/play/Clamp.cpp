#include "play/Clamp.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

void Clamp::Start() {
  // The top-right corner of the play view, which is the window's on 4:3 to 16:9 windows; on other
  // shapes the window also holds bars or dimmed backdrop, where the ship would be out of play.
  const Rect view = Camera::ToPixels(Camera::View());
  boundaries = Camera::ScreenToWorldPoint({view.xmax, view.ymax, Camera::position.z}).XY();
  Vec2 size = playerSprite->BoundsSize();
  playerWidth = size.x;
  playerHeight = size.y;
}

void Clamp::LateUpdate() {
  Vec3 p = Object().Position();
  p.x = mathf::Clamp(p.x, playerWidth - boundaries.x, boundaries.x - playerWidth);
  p.y = mathf::Clamp(p.y, playerHeight - boundaries.y, boundaries.y - playerHeight);
  Object().SetPosition(p);
}
