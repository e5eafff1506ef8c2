// The saved keys as the real program leaves them: a visit to the menu and endless rounds after it
// write every key of the statics table, each in its row's type and holding what its variable held
// at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "../support/Program.h"
#include "platform/PrefsFile.h"
#include "state/GameStatics.h"
#include "state/SavedKeys.h"

namespace {

TEST(SavedKeysProgram, TheMenuAndAnEndlessRoundWriteEveryKeyOfTheTable) {
  program::TempDir dir;
  std::ofstream(dir / "extreme.txt") << "0 click EndlessModeButton\n0.1 click ExtremeButton\n";
  const program::RunResult r = program::Run(
      "--headless --scene \"Start Scene\" --autoplay --seed 9 --frames 3000 --input " + (dir / "extreme.txt").string() +
          " --prefs " + (dir / "prefs.txt").string() + " --dump-state " + (dir / "dump.json").string(),
      dir);
  ASSERT_EQ(r.status, 0) << r.command << "\n" << r.err;
  const std::string dump = program::ReadAll(dir / "dump.json");
  // Played: several extreme rounds, and a record set in them.
  EXPECT_EQ(program::Top(dump, "scene"), "\"EndlessMode\"");
  EXPECT_GE(program::Number(dump, "StatsPanel", "gamesPlayed"), 2);
  EXPECT_GT(program::Number(dump, "ScoresScript", "highScoreFloat"), 0);

  const prefs_file::LoadResult saved = prefs_file::Load((dir / "prefs.txt").string());
  ASSERT_EQ(saved.status, prefs_file::LoadStatus::Ok);
  std::map<std::string, prefs_file::Value> file(saved.entries.begin(), saved.entries.end());
  int keys = 0;
  GameStatics::ForEach([&](const char* owner, const char* name, auto* variable, const SavedAs& row) {
    if (!row.key) return;
    ++keys;
    SCOPED_TRACE(std::string(owner) + "." + name + " as " + row.key);
    auto it = file.find(row.key);
    ASSERT_NE(it, file.end()) << "not in the file";
    const double held = program::Number(dump, owner, name);
    if constexpr (std::is_same_v<std::remove_pointer_t<decltype(variable)>, float>) {
      ASSERT_TRUE(it->second.isFloat);
      float f;
      std::memcpy(&f, &it->second.bits, sizeof f);
      EXPECT_EQ(f, static_cast<float>(held));
    } else {
      ASSERT_FALSE(it->second.isFloat);
      EXPECT_EQ(static_cast<int32_t>(it->second.bits), static_cast<int>(held));
    }
  });
  EXPECT_EQ(keys, static_cast<int>(saved_keys::All().size()));
}

}  // namespace
