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
