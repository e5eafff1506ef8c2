// The camera's screen/world conversions for windows of any shape.
#include <gtest/gtest.h>

#include "platform/Camera.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Screen::width = 1280;
    Screen::height = 720;
    Camera::position = {0, 0, -10};
  }
};

// Landscape windows from 4:3 up fill their height with the 10-unit frame; narrower ones (portrait)
// get a 4:3 frame letterboxed in the middle. The play view is the frame at most 16:9 wide.
TEST_F(CameraTest, ScreenPointsMapToTheTenUnitHighFrameForAnyWindow) {
  struct Case {
    int w, h;
    Vec3 camera;
    Vec3 screen;  // pixels from the bottom left, z = depth
    Vec3 world;
    float ppu, frameWidth, viewWidth;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, -10}, {640, 360, 10}, {0, 0, 0}, 72, 160.f / 9, 160.f / 9},
      {1280, 720, {0, 0, -10}, {0, 0, 10}, {-80.f / 9, -5, 0}, 72, 160.f / 9, 160.f / 9},
      {1280, 720, {0, 0, -10}, {1280, 720, 10}, {80.f / 9, 5, 0}, 72, 160.f / 9, 160.f / 9},
      {1920, 1080, {0, 0, -10}, {1920, 540, 0}, {80.f / 9, 0, -10}, 108, 160.f / 9, 160.f / 9},
      {2560, 1440, {0, 0, -10}, {1280 + 144, 720 - 288, 10}, {1, -2, 0}, 144, 160.f / 9, 160.f / 9},
      {800, 600, {0, 0, -10}, {0, 600, 10}, {-20.f / 3, 5, 0}, 60, 40.f / 3, 40.f / 3},
      // Wider than 16:9: the frame spans the window, the view stops at 16:9.
      {2400, 1080, {0, 0, -10}, {2400, 1080, 10}, {100.f / 9, 5, 0}, 108, 200.f / 9, 160.f / 9},
      // Portrait: a 720x540 frame in the middle, bars above and below.
      {720, 1280, {0, 0, -10}, {720, 640 + 270, 10}, {20.f / 3, 5, 0}, 54, 40.f / 3, 40.f / 3},
      {720, 1280, {0, 0, -10}, {360, 0, 10}, {0, -640.f / 54, 0}, 54, 40.f / 3, 40.f / 3},
      {1000, 1000, {0, 0, -10}, {500, 500 + 375, 10}, {0, 5, 0}, 75, 40.f / 3, 40.f / 3},
      {1280, 720, {3, -2, -10}, {640, 360, 10}, {3, -2, 0}, 72, 160.f / 9, 160.f / 9},  // the camera moved
      {1280, 720, {3, -2, -10}, {640 + 72, 360 + 36, 10}, {4, -1.5f, 0}, 72, 160.f / 9, 160.f / 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at (" << c.screen.x << ", " << c.screen.y << ")");
    Screen::width = c.w;
    Screen::height = c.h;
    Camera::position = c.camera;
    Vec3 world = Camera::ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    EXPECT_NEAR(world.z, c.world.z, 1e-4f);
    Vec3 back = Camera::WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    EXPECT_NEAR(Camera::ViewHeight(), 10.f, 1e-6f);
    EXPECT_NEAR(Camera::PixelsPerUnit(), c.ppu, 1e-4f);
    EXPECT_NEAR(Camera::FrameWidth(), c.frameWidth, 1e-4f);
    EXPECT_NEAR(Camera::ViewWidth(), c.viewWidth, 1e-4f);
    const Rect v = Camera::View();
    EXPECT_NEAR(v.xmin, c.camera.x - c.viewWidth / 2, 1e-4f);
    EXPECT_NEAR(v.ymax, c.camera.y + 5, 1e-4f);
  }
}

}  // namespace
