#include "play/Clamp.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

void Clamp::Start() {
  boundaries = Camera::ScreenToWorldPoint({static_cast<float>(Screen::width), static_cast<float>(Screen::height),
                                           Camera::position.z})
                   .XY();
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
