// The real program drawing an endless round: the ship flown right with the arrow key at the
// keyboard scheme's constant speed shows further right in every drawn frame, at 60, 120 and 144
// frames a second (each frame's picture taken by a run that stops at it).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/Program.h"

namespace {

// The middle of the ship: the centroid of the near-white pixels in the band of the arena it flies
// along (the HUD's white texts lie above it, the power-up column right of it).
double ShipX(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return -1;
  double sum = 0, weighted = 0;
  for (int y = 290; y < 430; ++y)
    for (int x = 100; x < 1100; ++x) {
      const uint32_t p = static_cast<const uint32_t*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x];
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (r > 170 && g > 170 && b > 170) {
        sum += 1;
        weighted += x;
      }
    }
  SDL_FreeSurface(s);
  return sum > 20 ? weighted / sum : -1;
}

TEST(SmoothProgramTest, TheShipFlyingAtConstantSpeedIsDrawnFurtherInEveryFrame) {
  program::TempDir dir;
  {
    std::ofstream script(dir / "keys.txt");
    // The first start's scheme, an easy endless round, Space for the keyboard scheme, then right.
    script << "0.1 click FirstControllsFunction\n0.4 click EndlessModeButton\n0.6 click EasyButton\n"
              "1.6 key Space down\n1.65 key Space up\n1.8 key Right down\n";
  }
  for (int fps : {60, 120, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    std::vector<double> xs;
    const int first = fps * 19 / 10;  // 0.1 s after the key went down
    for (int frame = first; frame < first + 6; ++frame) {
      const std::string shot = (dir / ("f" + std::to_string(frame) + ".png")).string();
      std::remove((dir / "prefs.txt").string().c_str());
      const program::RunResult r = program::Run("--headless --scene \"Start Scene\" --seed 4 --fps " +
                                                    std::to_string(fps) + " --frames " + std::to_string(frame) +
                                                    " --input " + (dir / "keys.txt").string() + " --prefs " +
                                                    (dir / "prefs.txt").string() + " --screenshot " + shot,
                                                dir);
      ASSERT_EQ(r.status, 0) << r.command << "\n" << r.err;
      xs.push_back(ShipX(shot));
      ASSERT_GT(xs.back(), 0) << "no ship in " << shot;
    }
    // 15 units a second at 72 pixels a unit.
    const double perFrame = 15.0 * 72 / fps;
    for (size_t i = 1; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i] - xs[i - 1], perFrame, perFrame * 0.35) << "frame " << first + i;
  }
}

}  // namespace
