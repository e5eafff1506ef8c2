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

TEST_F(CameraTest, ScreenPointsMapToTheTenUnitHighViewForAnyWindow) {
  struct Case {
    int w, h;
    Vec3 camera;
    Vec3 screen;  // pixels from the bottom left, z = depth
    Vec3 world;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, -10}, {640, 360, 10}, {0, 0, 0}},
      {1280, 720, {0, 0, -10}, {0, 0, 10}, {-80.f / 9, -5, 0}},
      {1280, 720, {0, 0, -10}, {1280, 720, 10}, {80.f / 9, 5, 0}},
      {1920, 1080, {0, 0, -10}, {1920, 540, 0}, {80.f / 9, 0, -10}},
      {2560, 1440, {0, 0, -10}, {1280 + 144, 720 - 288, 10}, {1, -2, 0}},
      {800, 600, {0, 0, -10}, {0, 600, 10}, {-20.f / 3, 5, 0}},
      {720, 1280, {0, 0, -10}, {720, 0, 10}, {2.8125f, -5, 0}},  // portrait: narrower view
      {333, 777, {0, 0, -10}, {166.5f, 388.5f, 10}, {0, 0, 0}},  // odd sizes
      {1280, 720, {3, -2, -10}, {640, 360, 10}, {3, -2, 0}},     // the camera moved
      {1280, 720, {3, -2, -10}, {640 + 72, 360 + 36, 10}, {4, -1.5f, 0}},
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
    EXPECT_NEAR(Camera::ViewWidth(), 10.f * c.w / c.h, 1e-4f);
    EXPECT_NEAR(Camera::PixelsPerUnit(), c.h / 10.f, 1e-4f);
  }
}

}  // namespace
