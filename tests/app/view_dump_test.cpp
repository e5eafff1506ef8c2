// The state dump's "view": the play camera's visible world rectangle, from outside the program, on
// windows of several shapes; null in the menu, which plays through no play view.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/Program.h"

namespace {

// The text of the dump's "view" value: an array up to its closing bracket, or null.
std::string View(const std::string& json) {
  const size_t at = json.find("\"view\": ");
  if (at == std::string::npos) return "<no view>";
  const size_t from = at + 8;
  if (json.compare(from, 4, "null") == 0) return "null";
  return json.substr(from, json.find(']', from) + 1 - from);
}

TEST(ViewDumpTest, TheRoundsViewFollowsTheWindowsShapeAndTheMenuHasNone) {
  struct Case {
    const char* scene;
    const char* size;
    float halfWidth;  // 0: no view
  };
  const Case cases[] = {
      {"Level01", "1280x720", 80.f / 9}, {"Level01", "2400x1080", 80.f / 9},  // wider: the view stops at 16:9
      {"Level01", "1024x768", 20.f / 3}, {"Level01", "720x1280", 20.f / 3},   // portrait: letterboxed 4:3
      {"Start Scene", "1280x720", 0},
  };
  program::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.size);
    const std::string dump = (dir / "dump.json").string();
    const program::RunResult r = program::Run(std::string("--headless --frames 3 --size ") + c.size + " --scene \"" +
                                                  c.scene + "\" --prefs " + (dir / "prefs.txt").string() +
                                                  " --dump-state " + dump,
                                              dir, "err.txt");
    ASSERT_EQ(r.status, 0) << r.command << "\n" << r.err;
    const std::string view = View(program::ReadAll(dump));
    if (c.halfWidth == 0) {
      EXPECT_EQ(view, "null");
      continue;
    }
    float v[4] = {};
    ASSERT_EQ(std::sscanf(view.c_str(), "[%f, %f, %f, %f]", &v[0], &v[1], &v[2], &v[3]), 4) << view;
    EXPECT_NEAR(v[0], -c.halfWidth, 1e-5f);
    EXPECT_NEAR(v[1], -5, 1e-5f);
    EXPECT_NEAR(v[2], c.halfWidth, 1e-5f);
    EXPECT_NEAR(v[3], 5, 1e-5f);
  }
}

}  // namespace
