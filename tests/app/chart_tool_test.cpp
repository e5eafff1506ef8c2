// The balance report's chart tool on small data (a valid PNG of the asked size, with the series'
// colours, the text and the reference line in it; bad data refused with its line), and the report
// script end to end on one seed and one minute of play.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/Program.h"

#ifdef ARENA_CHART
namespace {

using program::ReadAll;
using program::TempDir;

int RunChart(const TempDir& dir, const std::string& data, std::string& err) {
  std::ofstream(dir / "data.txt") << data;
  const std::string cmd = std::string(ARENA_CHART) + " " + (dir / "data.txt").string() + " " +
                          (dir / "out.png").string() + " 2>" + (dir / "err.txt").string();
  const int rc = std::system(cmd.c_str());
  err = ReadAll(dir / "err.txt");
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xRRGGBB
  int Count(uint32_t rgb, int x0 = 0, int y0 = 0, int x1 = 1 << 30, int y1 = 1 << 30) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) n += px[y * w + x] == rgb;
    return n;
  }
  // Pixels whose every channel is at least `min` (text, on the dark ground).
  int Bright(int min, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < std::min(h, y1); ++y)
      for (int x = x0; x < std::min(w, x1); ++x) {
        const uint32_t c = px[y * w + x];
        n += int((c >> 16) & 255) >= min && int((c >> 8) & 255) >= min && int(c & 255) >= min;
      }
    return n;
  }
};

Picture Load(const std::filesystem::path& path) {
  Picture p;
  SDL_Surface* s = IMG_Load(path.c_str());
  EXPECT_TRUE(s) << IMG_GetError();
  if (!s) return p;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  p.w = rgb->w;
  p.h = rgb->h;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      p.px.push_back(static_cast<uint32_t*>(rgb->pixels)[y * (rgb->pitch / 4) + x] & 0xffffff);
  SDL_FreeSurface(rgb);
  return p;
}

}  // namespace

TEST(ChartTool, DrawsLinesAndBarsWithTheirColoursAndText) {
  struct Case {
    const char* kind;
    const char* data;
  };
  const Case cases[] = {
      {"lines", "series #ff0000 first\n0 1 0 2\n5 3 2 4\n10 2 1 3\nseries #00ff00 second\n0 0\n10 4\n"},
      {"bars", "series #ff0000 first\n0-5 3\n5-10 1\nseries #00ff00 second\n0-5 2\n5-10 4\n10+ 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TempDir dir;
    std::string err;
    ASSERT_EQ(RunChart(dir,
                       std::string("title A small chart\nxlabel x axis\nylabel y axis\nsize 640 360\nkind ") + c.kind +
                           "\n" + c.data + "hline 3.5 a price\n",
                       err),
              0)
        << err;
    const Picture p = Load(dir / "out.png");
    ASSERT_EQ(p.w, 640);
    ASSERT_EQ(p.h, 360);
    // Both series are drawn inside the plot, and in the legend at the top.
    EXPECT_GT(p.Count(0xff0000, 96, 78, 612, 294), 200);
    EXPECT_GT(p.Count(0x00ff00, 96, 78, 612, 294), 200);
    EXPECT_GT(p.Count(0xff0000, 0, 40, 640, 70), 50);
    EXPECT_GT(p.Count(0x00ff00, 0, 40, 640, 70), 50);
    // The title and the axis labels are written.
    EXPECT_GT(p.Bright(170, 96, 10, 400, 45), 40) << "title";
    EXPECT_GT(p.Bright(170, 200, 330, 440, 360), 20) << "x label";
    EXPECT_GT(p.Bright(170, 0, 100, 40, 260), 20) << "y label";
  }
}

TEST(ChartTool, RefusesBadDataNamingTheLine) {
  const struct {
    const char* data;
    const char* says;
  } cases[] = {
      {"series #ff0000 a\n0 1\n", "line 2: no kind"},
      {"kind pie\n", "line 1: kind is lines or bars"},
      {"kind lines\nseries red a\n", "line 2: a series starts with a colour"},
      {"kind lines\n0 1\n", "line 2: \"0\" is no directive"},
      {"kind lines\nseries #ff0000 a\n0 one\n", "line 3: a point is two numbers"},
      {"kind lines\nseries #ff0000 a\n0 1 2\n", "line 3: a band is two numbers"},
      {"kind bars\nseries #ff0000 a\nlow nan\n", "line 3: a bar is a label and a number"},
      {"kind lines\n", "there is no series"},
      {"size 10 10\n", "line 1: size takes"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string err;
    EXPECT_EQ(RunChart(dir, c.data, err), 2) << c.data;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.data << "\n" << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.png")) << c.data;
  }
}

TEST(BalanceReport, OneSeedOfOneMinuteGivesEverySectionAndChart) {
  TempDir dir;
  const std::string build = std::filesystem::path(ARENA_BINARY).parent_path().string();
  const std::string cmd = std::string(ARENA_SOURCE_DIR) + "/tools/balance.sh --seeds 1 --jobs 2 --career-minutes 1 " +
                          "--endless-minutes 1 --build " + build + " --out " + (dir / "report").string() + " >" +
                          (dir / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(dir / "out.txt");
  const std::string md = ReadAll(dir / "report/README.md");
  for (const char* heading : {"## Survival time in endless rounds", "## Levels reached in the career",
                              "## Money earned against the shop's prices", "## Enemies alive per second of play"})
    EXPECT_NE(md.find(heading), std::string::npos) << heading;
  for (const char* chart :
       {"survival-extreme", "survival-hard", "survival-medium", "survival-easy", "career-levels", "money", "enemies"}) {
    SCOPED_TRACE(chart);
    EXPECT_NE(md.find(std::string("(") + chart + ".png)"), std::string::npos);
    const Picture p = Load(dir / "report" / (std::string(chart) + ".png"));
    EXPECT_EQ(p.w, 1000);
    // Not blank: the fresh ship's colour is in every chart.
    EXPECT_GT(p.Count(0x4fc3f7), 100);
  }
  // The extreme rounds of one minute were played to their end: the table counts them.
  const size_t row = md.find("| extreme | fresh ship | ");
  ASSERT_NE(row, std::string::npos);
  EXPECT_GE(std::atoi(md.c_str() + row + std::string("| extreme | fresh ship | ").size()), 2) << md.substr(row, 80);
}
#endif
