// The screen and the one orthographic camera: the view is 10 world units high, centred on the
// camera, and as wide as the window's aspect makes it. Pixel coordinates start at the bottom left.
#pragma once
#include "platform/Math.h"

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
};

class Camera {
 public:
  static inline Vec3 position{0, 0, -10};
  static inline float orthographicSize = 5;  // half the view height in world units
  // A screen shake: how far the world is drawn off its place (world units). Widgets stay put, and
  // pointer and touch positions keep meaning the unshaken world.
  static inline Vec2 shake{};

  static float ViewHeight() { return orthographicSize * 2; }
  static float ViewWidth() { return ViewHeight() * static_cast<float>(Screen::width) / static_cast<float>(Screen::height); }
  // The world point under a screen point; z is the depth in front of the camera.
  static Vec3 ScreenToWorldPoint(Vec3 screen) {
    float ppu = static_cast<float>(Screen::height) / ViewHeight();
    return {position.x + (screen.x - Screen::width * 0.5f) / ppu,
            position.y + (screen.y - Screen::height * 0.5f) / ppu, position.z + screen.z};
  }
  static Vec3 WorldToScreenPoint(Vec3 world) {
    float ppu = static_cast<float>(Screen::height) / ViewHeight();
    return {(world.x - position.x) * ppu + Screen::width * 0.5f, (world.y - position.y) * ppu + Screen::height * 0.5f,
            world.z - position.z};
  }
  static float PixelsPerUnit() { return static_cast<float>(Screen::height) / ViewHeight(); }
};
