// A replay keeps the screen it was recorded on, whatever the window it is watched in: its picture
// is scaled to fit the window, centred between black bars, the window's pointer is taken back
// through the same placement to the replay bar, and the replayed round ends in the recording's
// state dump at any window size.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/Program.h"
#include "content/ReplayBar.h"
#include "content/art/Art.h"
#include "platform/Camera.h"
#include "platform/PictureFit.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {
using program::ReadAll;
using program::Top;

// The fit worked out by hand for the shapes that matter: larger, smaller, another shape either
// way, and the same size (nothing moves).
TEST(PictureFit, ScalesToFitCentresAndTakesThePointerBack) {
  const struct {
    int pw, ph, ow, oh;
    int x, y, w, h;
  } cases[] = {
      {1280, 720, 1920, 1080, 0, 0, 1920, 1080},  // the same shape, larger
      {2400, 1080, 1280, 720, 0, 72, 1280, 576},  // wider and larger: bars above and below
      {720, 1280, 1280, 720, 437, 0, 405, 720},   // upright in a landscape window: bars beside it
      {1024, 768, 1280, 720, 160, 0, 960, 720},  {1280, 720, 1280, 720, 0, 0, 1280, 720},
  };
  for (const auto& c : cases) {
    const PictureFit f = PictureFit::Of(c.pw, c.ph, c.ow, c.oh);
    const std::string name = std::to_string(c.pw) + "x" + std::to_string(c.ph) + " in " + std::to_string(c.ow) + "x" +
                             std::to_string(c.oh);
    EXPECT_EQ(f.x, c.x) << name;
    EXPECT_EQ(f.y, c.y) << name;
    EXPECT_EQ(f.w, c.w) << name;
    EXPECT_EQ(f.h, c.h) << name;
    // The output's corners of the picture (origin at the bottom left) are the picture's corners.
    const float bottom = static_cast<float>(c.oh - c.y - c.h);
    const Vec2 lo = f.ToPicture({static_cast<float>(c.x), bottom});
    const Vec2 hi = f.ToPicture({static_cast<float>(c.x + c.w), bottom + static_cast<float>(c.h)});
    EXPECT_NEAR(lo.x, 0, 1e-3) << name;
    EXPECT_NEAR(lo.y, 0, 1e-3) << name;
    EXPECT_NEAR(hi.x, c.pw, 1e-3) << name;
    EXPECT_NEAR(hi.y, c.ph, 1e-3) << name;
    // A point on a bar is off the picture.
    if (c.x > 0) {
      EXPECT_LT(f.ToPicture({c.x / 2.f, c.oh / 2.f}).x, 0) << name;
    }
    if (c.y > 0) {
      EXPECT_GT(f.ToPicture({c.ow / 2.f, c.oh - c.y / 2.f}).y, c.ph) << name;
    }
  }
}

struct Png {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xAARRGGBB, rows from the top
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Png Load(const std::string& path) {
  Png p;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return p;
  p.w = s->w;
  p.h = s->h;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) p.px.push_back(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  SDL_FreeSurface(s);
  return p;
}

int Channel(uint32_t c, int i) { return static_cast<int>((c >> (16 - 8 * i)) & 255); }

// The mean difference (0-255 a channel) between `shown` inside the window's rectangle and the
// picture `ref` scaled into it (each window pixel against the picture's pixel under its centre).
double MeanDifference(const Png& shown, const Png& ref, int x0, int y0, int w, int h) {
  double sum = 0;
  long n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const int rx = std::min(ref.w - 1, static_cast<int>((x - x0 + 0.5) * ref.w / w));
      const int ry = std::min(ref.h - 1, static_cast<int>((y - y0 + 0.5) * ref.h / h));
      for (int i = 0; i < 3; ++i) sum += std::abs(Channel(shown.At(x, y), i) - Channel(ref.At(rx, ry), i));
      n += 3;
    }
  return n ? sum / static_cast<double>(n) : 255;
}

// The pixels outside the rectangle that are not black.
long LitOutside(const Png& p, int x0, int y0, int w, int h) {
  long lit = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      if (x >= x0 && x < x0 + w && y >= y0 && y < y0 + h) continue;
      if ((p.At(x, y) & 0xffffffu) != 0) ++lit;
    }
  return lit;
}

class ReplayWindowTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  program::RunResult Arena(const std::string& args) { return program::Run(args, dir_, "stderr.txt", 120); }
  // A few seconds of the built-in player's round recorded headless on a screen of `size`.
  void Record(const std::string& name, const std::string& size) {
    const auto rec = Arena("--headless --scene Level01 --autoplay --seed 5 --seconds 3 --size " + size + " --prefs " +
                           Path(name + ".prefs") + " --record " + Path(name + ".rep") + " --dump-state " +
                           Path(name + ".json"));
    ASSERT_EQ(rec.status, 0) << rec.command << "\n" << rec.err;
    // The picture the replay shows at the recorded size.
    const auto ref = Arena("--headless --replay " + Path(name + ".rep") + " --screenshot " + Path(name + "-ref.png"));
    ASSERT_EQ(ref.status, 0) << ref.command << "\n" << ref.err;
  }
  program::TempDir dir_;
};

// Each recording played in a window of another size: the picture is the recorded one scaled to fit
// and centred, the rest of the window is black, and the round ends in the recording's dump.
TEST_F(ReplayWindowTest, TheRecordedPictureFillsAWindowOfAnotherSizeCentred) {
  const struct {
    const char* name;
    const char* recorded;
    const char* window;
    int x, y, w, h;  // where the picture must land
  } cases[] = {
      {"larger", "1280x720", "1920x1080", 0, 0, 1920, 1080},
      {"wide", "2400x1080", "1280x720", 0, 72, 1280, 576},
      {"upright", "720x1280", "1280x720", 437, 0, 405, 720},
  };
  for (const auto& c : cases) {
    Record(c.name, c.recorded);
    if (HasFatalFailure()) return;
    auto offscreen = std::make_unique<program::OffscreenWindow>();
    const auto run = Arena(std::string("--replay ") + Path(std::string(c.name) + ".rep") + " --size " + c.window +
                           " --replay-speed 4 --screenshot " + Path(std::string(c.name) + "-win.png") +
                           " --dump-state " + Path(std::string(c.name) + "-win.json"));
    offscreen.reset();
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.command << "\n" << run.err;
    EXPECT_TRUE(ReadAll(Path(std::string(c.name) + ".json")) == ReadAll(Path(std::string(c.name) + "-win.json")))
        << c.name << ": the replay in the window ended elsewhere than the recording";
    const Png shown = Load(Path(std::string(c.name) + "-win.png"));
    const Png ref = Load(Path(std::string(c.name) + "-ref.png"));
    ASSERT_EQ(std::to_string(shown.w) + "x" + std::to_string(shown.h), c.window) << c.name;
    ASSERT_EQ(std::to_string(ref.w) + "x" + std::to_string(ref.h), c.recorded) << c.name;
    EXPECT_EQ(LitOutside(shown, c.x, c.y, c.w, c.h), 0) << c.name << ": something is drawn on the bars";
    // The same picture, give or take the sampling and the sparks (drawn at other frames).
    EXPECT_LT(MeanDifference(shown, ref, c.x, c.y, c.w, c.h), 6) << c.name;
  }
}

// Taps of the window's own (scripted, in window pixels) on the bar of an upright recording watched
// in a landscape window land on its buttons: pause holds the round, and leave ends the replay
// before the recording does.
TEST_F(ReplayWindowTest, TapsInTheWindowLandOnTheFittedBar) {
  Record("upright", "720x1280");
  if (HasFatalFailure()) return;
  // Where the bar's buttons are on the recorded screen (the bar lays itself out by the screen).
  RegisterArt();
  Screen::width = 720;
  Screen::height = 1280;
  Scene own;
  ReplayBar bar(own);
  bar.Show(0, 3);
  // Into the 1280x720 window by hand: scaled by 720/1280 and moved right by (1280 - 405) / 2.
  auto inWindow = [&](const char* button) {
    const Vec3 px = Camera::WorldToScreenPoint(own.Find(button)->Position());
    return Vec2{437 + px.x * 720 / 1280, px.y * 720 / 1280};
  };
  const Vec2 pause = inWindow("ReplayPause"), leave = inWindow("ReplayLeave");
  Screen::width = 1280;
  Screen::height = 720;
  std::ofstream(Path("taps.txt")) << "0.4 pointer " << pause.x << " " << pause.y << "\n0.45 press\n0.5 release\n"
                                  << "1.2 pointer " << leave.x << " " << leave.y << "\n1.25 press\n1.3 release\n";
  auto offscreen = std::make_unique<program::OffscreenWindow>();
  const auto tapped = Arena("--replay " + Path("upright.rep") + " --size 1280x720 --replay-input " + Path("taps.txt") +
                            " --screenshot " + Path("tapped.png") + " --dump-state " + Path("tapped.json"));
  const auto watched = Arena("--replay " + Path("upright.rep") + " --size 1280x720 --replay-speed 4 --screenshot " +
                             Path("watched.png"));
  offscreen.reset();
  ASSERT_EQ(tapped.status, 0) << tapped.command << "\n" << tapped.err;
  ASSERT_EQ(watched.status, 0) << watched.command << "\n" << watched.err;
  // Left before the end: the leave button took the tap.
  EXPECT_LT(std::atof(Top(ReadAll(Path("tapped.json")), "frames").c_str()),
            std::atof(Top(ReadAll(Path("upright.json")), "frames").c_str()));
  // Paused: the pause button shows the play sign where a replay that went on shows the pause sign.
  const Png a = Load(Path("tapped.png")), b = Load(Path("watched.png"));
  ASSERT_EQ(a.w, 1280);
  ASSERT_EQ(b.w, 1280);
  const int cx = static_cast<int>(pause.x), cy = static_cast<int>(pause.y);
  long differing = 0;
  for (int y = 720 - cy - 8; y < 720 - cy + 8; ++y)
    for (int x = cx - 8; x < cx + 8; ++x)
      for (int i = 0; i < 3; ++i) differing += std::abs(Channel(a.At(x, y), i) - Channel(b.At(x, y), i)) > 60;
  EXPECT_GT(differing, 20) << "the pause button does not show the replay paused";
}

// Without --size a replay's window has the recorded size; on a display without the room for it, it
// opens as large as the display allows, of the recording's shape.
TEST_F(ReplayWindowTest, ARecordingLargerThanTheDisplayOpensInAWindowThatFits) {
  Record("wide", "2400x1080");
  if (HasFatalFailure()) return;
  auto offscreen = std::make_unique<program::OffscreenWindow>();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Rect room{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &room), 0) << SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ASSERT_LT(room.w, 2400) << "the display has the room: this test shows nothing";
  const auto run = Arena("--replay " + Path("wide.rep") + " --replay-speed 4 --screenshot " + Path("wide-win.png") +
                         " --dump-state " + Path("wide-win.json"));
  offscreen.reset();
  ASSERT_EQ(run.status, 0) << run.command << "\n" << run.err;
  EXPECT_TRUE(ReadAll(Path("wide.json")) == ReadAll(Path("wide-win.json")));
  const Png shown = Load(Path("wide-win.png"));
  EXPECT_LE(shown.w, room.w);
  EXPECT_LE(shown.h, room.h);
  EXPECT_GE(std::max(shown.w * 100 / room.w, shown.h * 100 / room.h), 99) << "the window uses the room there is";
  EXPECT_LE(std::abs(shown.w * 1080 - shown.h * 2400), 2400) << shown.w << "x" << shown.h << " is of another shape";
}
}  // namespace
