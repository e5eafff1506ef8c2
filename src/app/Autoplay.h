// A simple built-in player for demos: aims at the nearest enemy, holds fire, steers away from
// what comes too close, and presses on through the round panels, closing an advert card as soon
// as its close button takes a tap.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Input.h"

class Scene;
class SceneObject;

class Autoplay {
 public:
  // Writes this frame's input, after the platform's own events.
  void Drive(Scene& scene, InputState& input);

 private:
  void DriveSticks(InputState& input, Vec3 ship, Vec2 spot, const std::vector<SceneObject*>& enemies);
  void UsePowerUps(const std::vector<SceneObject*>& enemies, Vec3 ship);

  double nextClick_ = 0;
  double nextPowerUp_ = 0;
  bool wiggle_ = false;
  uint64_t stickShip_ = 0;             // the ship the stick fingers were put down for
  std::vector<SceneObject*> enemies_;  // this frame's enemies, refilled in place every frame
};
