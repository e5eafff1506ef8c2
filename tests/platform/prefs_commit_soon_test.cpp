// A commit asked for at once (a purchase) does not wait out the interval between commits.
#include <gtest/gtest.h>

#include "../support/Program.h"
#include "platform/PrefsFile.h"
#include "platform/PrefsStore.h"

namespace {
int Saved(const std::string& path, const std::string& key) {
  for (auto& [k, v] : prefs_file::Load(path).entries)
    if (k == key) return static_cast<int>(v.bits);
  return -1;
}
}  // namespace

TEST(PrefsCommitSoonTest, TheNextTickCommitsInsideTheIntervalOnceAndOnlyWhenAsked) {
  program::TempDir dir;
  const std::string path = (dir / "prefs.txt").string();
  PrefsStore store;
  store.Open(path);
  store.SetInt("x", 1);
  store.Tick(10.0);
  store.WaitForWrites();
  ASSERT_EQ(Saved(path, "x"), 1);

  store.SetInt("x", 2);
  store.Tick(10.1);  // too soon for the regular schedule
  store.WaitForWrites();
  EXPECT_EQ(Saved(path, "x"), 1);
  store.CommitSoon();
  store.Tick(10.2);
  store.WaitForWrites();
  EXPECT_EQ(Saved(path, "x"), 2);

  // The request is spent by that commit: the next change waits for the schedule again.
  store.SetInt("x", 3);
  store.Tick(10.3);
  store.WaitForWrites();
  EXPECT_EQ(Saved(path, "x"), 2);
  store.Tick(11.2);
  store.WaitForWrites();
  EXPECT_EQ(Saved(path, "x"), 3);
}

// A fast headless run races through game time: its regular commits wait for a quarter second of
// real time as well as the second of game time, while a commit asked for still goes at once.
TEST(PrefsCommitSoonTest, RegularCommitsWaitAQuarterSecondOfRealTimeHoweverFastGameTimeRuns) {
  program::TempDir dir;
  const std::string path = (dir / "prefs.txt").string();
  PrefsStore store;
  store.Open(path);
  auto tick = [&](double game, double real) {
    store.Tick(game, real);
    store.WaitForWrites();
    return Saved(path, "x");
  };
  store.SetInt("x", 1);
  ASSERT_EQ(tick(10.0, 0.0), 1);

  store.SetInt("x", 2);
  EXPECT_EQ(tick(12.0, 0.1), 1) << "two seconds of game time in a tenth of a second";
  EXPECT_EQ(tick(14.0, 0.2), 1);
  EXPECT_EQ(tick(16.0, 0.26), 2) << "a quarter second of real time has passed";

  store.SetInt("x", 3);
  store.CommitSoon();
  EXPECT_EQ(tick(16.1, 0.27), 3) << "asked for: at once";

  // Real time alone does not bring the regular commit before the game's second either.
  store.SetInt("x", 4);
  EXPECT_EQ(tick(16.5, 5.0), 3);
  EXPECT_EQ(tick(17.2, 5.1), 4);
}
