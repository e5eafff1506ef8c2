// The screen and the one orthographic camera.
//
// The camera draws into a frame: the whole window when it is landscape and at least 4:3, else the
// largest 4:3 box centred in it (a portrait desktop window gets the landscape view letterboxed).
// The frame is always 10 world units high, centred on the camera. The play view, the part of the
// world the player sees, is the frame at most 16:9 wide: the arena's spawn lines stand just outside
// the 16:9 view, so a wider window shows the backdrop dimmed at its sides instead of the world
// beyond. Widgets use the whole frame. Pixel coordinates start at the bottom left of the window.
#pragma once
#include <algorithm>

#include "platform/Math.h"

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  // Dots per inch of the window's display where the system reports it, else 0.
  static inline float dpi = 0;
  // A touch screen (a touch device is present or a finger has touched the window).
  static inline bool touch = false;
  static bool Portrait() { return height > width; }
  // The parts of the window the device keeps for itself (a notch, rounded corners, a home bar),
  // as fractions of the window's width (left, right) and height (top, bottom); the web page reports
  // them.
  struct Insets {
    float left, right, top, bottom;
  };
  static inline Insets insets{0, 0, 0, 0};
};

// An axis-aligned rectangle by its corners.
struct Rect {
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  float Width() const { return xmax - xmin; }
  float Height() const { return ymax - ymin; }
  bool Contains(const Rect& r) const { return r.xmin >= xmin && r.xmax <= xmax && r.ymin >= ymin && r.ymax <= ymax; }
  bool Overlaps(const Rect& r) const { return r.xmin < xmax && xmin < r.xmax && r.ymin < ymax && ymin < r.ymax; }
};

class Camera {
 public:
  static inline Vec3 position{0, 0, -10};
  static inline float orthographicSize = 5;  // half the frame's height in world units
  // A screen shake: how far the world is drawn off its place (world units). Widgets stay put, and
  // pointer and touch positions keep meaning the unshaken world.
  static inline Vec2 shake{};
  static constexpr float kPlayAspect = 16.f / 9.f;     // the widest play view
  static constexpr float kNarrowestFrame = 4.f / 3.f;  // narrower windows are letterboxed

  // The frame in window pixels.
  static float FrameWidthPx() { return W(); }
  static float FrameHeightPx() { return std::min(H(), W() / kNarrowestFrame); }
  static float PixelsPerUnit() { return FrameHeightPx() / ViewHeight(); }
  // The frame in world units (widgets anchor to its edges).
  static float FrameHeight() { return orthographicSize * 2; }
  static float FrameWidth() { return FrameHeight() * std::max(Aspect(), kNarrowestFrame); }
  // The whole window in world units (larger than the frame where it is letterboxed).
  static float WindowWidth() { return W() / PixelsPerUnit(); }
  static float WindowHeight() { return H() / PixelsPerUnit(); }
  // The play view in world units.
  static float ViewHeight() { return FrameHeight(); }
  static float ViewWidth() { return std::min(FrameWidth(), ViewHeight() * kPlayAspect); }
  // The world rectangle the play camera shows.
  static Rect View() {
    const float hw = ViewWidth() / 2, hh = ViewHeight() / 2;
    return {position.x - hw, position.y - hh, position.x + hw, position.y + hh};
  }
  static Rect Frame() {
    const float hw = FrameWidth() / 2, hh = FrameHeight() / 2;
    return {position.x - hw, position.y - hh, position.x + hw, position.y + hh};
  }
  // Where the interface stands: the frame, less half of each dimmed side on frames wider than the
  // play view (the long sides of a wide phone, where its rounded corners and camera cut-out are),
  // and never in the parts of the window the device keeps for itself.
  static Rect SafeArea() {
    Rect r = Frame();
    const float inset = (FrameWidth() - ViewWidth()) / 4;
    r.xmin += inset;
    r.xmax -= inset;
    const float ww = WindowWidth(), wh = WindowHeight();
    const Screen::Insets& in = Screen::insets;
    r.xmin = std::max(r.xmin, position.x - ww / 2 + in.left * ww);
    r.xmax = std::min(r.xmax, position.x + ww / 2 - in.right * ww);
    r.ymin = std::max(r.ymin, position.y - wh / 2 + in.bottom * wh);
    r.ymax = std::min(r.ymax, position.y + wh / 2 - in.top * wh);
    return r;
  }
  // A world rectangle in window pixels (y up, as the pointer's).
  static Rect ToPixels(const Rect& world) {
    const Vec3 a = WorldToScreenPoint({world.xmin, world.ymin, 0}), b = WorldToScreenPoint({world.xmax, world.ymax, 0});
    return {a.x, a.y, b.x, b.y};
  }

  // The world point under a screen point; z is the depth in front of the camera.
  static Vec3 ScreenToWorldPoint(Vec3 screen) {
    const float ppu = PixelsPerUnit();
    return {position.x + (screen.x - W() * 0.5f) / ppu, position.y + (screen.y - H() * 0.5f) / ppu,
            position.z + screen.z};
  }
  static Vec3 WorldToScreenPoint(Vec3 world) {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + W() * 0.5f, (world.y - position.y) * ppu + H() * 0.5f, world.z - position.z};
  }

 private:
  static float W() { return static_cast<float>(Screen::width); }
  static float H() { return static_cast<float>(Screen::height); }
  static float Aspect() { return Screen::height > 0 ? W() / H() : kPlayAspect; }
};
