// Watching a kept round again from a panel, in the real program: the round plays exactly as
// --replay plays it, and the run it was watched from goes on as though nothing had happened (the
// same game, the same saved progress, the same kept rounds). A difficulty with no kept round offers
// nothing, and a kept round of another build, or a damaged one, is refused in one line on the panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "../support/Program.h"
#include "platform/PrefsFile.h"
#include "platform/Version.h"

namespace {
namespace fs = std::filesystem;
using program::Field;
using program::ReadAll;
using program::TempDir;
using program::Top;

class WatchProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copy of a round being watched is made in the temporary folder: this test's own.
    fs::create_directory(Path("tmp"));
    ::setenv("TMPDIR", Path("tmp").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("TMPDIR"); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  void Arena(const std::string& args) {
    const auto r = program::Run(args, dir_, "stderr.txt", 120);
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
  }
  // Every file under a folder, by its path in it, with its bytes.
  std::map<std::string, std::string> Files(const std::string& folder) const {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(Path(folder)))
      if (e.is_regular_file()) out[fs::relative(e.path(), Path(folder)).string()] = ReadAll(e.path());
    return out;
  }
  // A dump without one of its parts (the press on "Watch" is one more click heard).
  static std::string Without(std::string dump, const std::string& part) {
    const size_t at = dump.find("\"" + part + "\": {");
    if (at != std::string::npos) dump.erase(at, dump.find('}', at) - at + 1);
    return dump;
  }
  // A saved progress in `folder` with a best hard endless round kept, played by the built-in player.
  // (Its controls are not chosen yet: the scripts below choose them first.)
  void KeepAHardRound(const std::string& folder) {
    fs::create_directory(Path(folder));
    Write("hard.txt", "0 click EndlessModeButton\n0.1 click HardButton\n");
    Arena("--headless --scene \"Start Scene\" --autoplay --seed 5 --seconds 30 --prefs " + Path(folder + "/prefs.txt") +
          " --input " + Path("hard.txt"));
    ASSERT_TRUE(fs::exists(Path(folder + "/replays/best-endless-hard.rep")));
  }

  TempDir dir_;
};

TEST_F(WatchProgramTest, TheRoundJustPlayedReplaysToWherePressedAndTheRunGoesOnUntouched) {
  const std::string round = "--headless --scene EndlessMode --autoplay --seed 3 ";
  for (const char* folder : {"watched", "at", "plain"}) fs::create_directory(Path(folder));
  // The built-in player's endless round is lost; "Watch" on the lost panel; the run goes on.
  Write("watch.txt", "59.9 click WatchButton\n");
  Arena(round + "--frames 3700 --prefs " + Path("watched/prefs.txt") + " --input " + Path("watch.txt") +
        " --dump-watched " + Path("replayed.json") + " --dump-state " + Path("watched.json") + " --record " +
        Path("watched.rep"));
  const std::string replayed = ReadAll(Path("replayed.json"));
  ASSERT_FALSE(replayed.empty()) << "nothing was watched";
  EXPECT_EQ(Field(replayed, "active", "LostPanel"), "true") << "the replay ends with the round lost";

  // The round as it was played, up to the press: the replay's end, byte for byte.
  Arena(round + "--frames " + Top(replayed, "frames") + " --prefs " + Path("at/prefs.txt") + " --dump-state " +
        Path("at.json"));
  EXPECT_TRUE(replayed == ReadAll(Path("at.json"))) << "the watched round ended elsewhere than the round played";

  // The same run without watching: the same game, the same saved progress, the same best round.
  Arena(round + "--frames 3700 --prefs " + Path("plain/prefs.txt") + " --dump-state " + Path("plain.json"));
  const std::string watched = ReadAll(Path("watched.json"));
  EXPECT_EQ(Top(watched, "frames"), "3700");
  EXPECT_TRUE(Without(watched, "sounds") == Without(ReadAll(Path("plain.json")), "sounds"))
      << "watching changed the run it was watched from";
  EXPECT_EQ(ReadAll(Path("watched/prefs.txt")), ReadAll(Path("plain/prefs.txt")));
  const auto watchedKept = Files("watched/replays"), plainKept = Files("plain/replays");
  ASSERT_EQ(watchedKept.size(), plainKept.size());
  EXPECT_TRUE(watchedKept.at("best-endless.rep") == plainKept.at("best-endless.rep"));
  EXPECT_TRUE(fs::is_empty(Path("tmp"))) << "the copy of the watched round was left behind";

  // The run that watched replays to its own end: in a replay the press plays nothing.
  Arena("--headless --replay " + Path("watched.rep") + " --dump-state " + Path("again.json"));
  EXPECT_TRUE(ReadAll(Path("again.json")) == watched);
}

TEST_F(WatchProgramTest, TheBestEndlessRoundIsWatchedFromTheStatisticsAndNothingSavedOrKeptChanges) {
  KeepAHardRound("save");
  fs::copy(Path("save"), Path("plain"), fs::copy_options::recursive);
  const auto before = Files("save");
  Write("watch.txt", "0.5 click FirstControllsFunction\n1 click StatsPanelButton\n2 click WatchHardButton\n");
  Write("look.txt", "0.5 click FirstControllsFunction\n1 click StatsPanelButton\n");
  Arena("--headless --scene \"Start Scene\" --seconds 4 --prefs " + Path("save/prefs.txt") + " --input " +
        Path("watch.txt") + " --dump-watched " + Path("replayed.json") + " --dump-state " + Path("watched.json"));
  Arena("--headless --scene \"Start Scene\" --seconds 4 --prefs " + Path("plain/prefs.txt") + " --input " +
        Path("look.txt") + " --dump-state " + Path("plain.json"));

  const std::string replayed = ReadAll(Path("replayed.json"));
  ASSERT_FALSE(replayed.empty()) << "nothing was watched";
  EXPECT_EQ(Top(replayed, "scene"), "\"EndlessMode\"");
  Arena("--headless --replay " + Path("save/replays/best-endless-hard.rep") + " --dump-state " + Path("again.json"));
  EXPECT_TRUE(replayed == ReadAll(Path("again.json"))) << "watching is not the replay --replay plays";

  const auto after = Files("save");
  for (const auto& [name, bytes] : before)
    if (name.rfind("replays/", 0) == 0) {
      EXPECT_TRUE(after.at(name) == bytes) << name << " changed";
    }
  EXPECT_TRUE(after == Files("plain")) << "watching left the saved progress or the kept rounds otherwise";
  const std::string watched = ReadAll(Path("watched.json"));
  EXPECT_EQ(Field(watched, "active", "StatsPanel"), "true") << "back on the statistics after watching";
  EXPECT_TRUE(Without(watched, "sounds") == Without(ReadAll(Path("plain.json")), "sounds"));
}

// Pressed, a difficulty with no round kept does nothing at all, and a kept round of another build
// or a damaged one (found so as the program starts, or only by the replay itself) is not played:
// the panel's line says why, and the file stays as it was.
TEST_F(WatchProgramTest, AKeptRoundThatCannotBePlayedIsRefusedInOneLineAndNoneKeptOffersNothing) {
  KeepAHardRound("save");
  const std::string kept = ReadAll(Path("save/replays/best-endless-hard.rep"));
  std::string foreign = kept;
  foreign.replace(foreign.find(kArenaVersion), std::string(kArenaVersion).size(), "0.9.9");
  // Whole and of this build, but with an input line no replay takes: the replay refuses it.
  const std::string prefs = prefs_file::Serialize({});
  std::string body = "seed 1\nscene -\nscreen 1280 720 0 0\nadverts - 1 1\nsaving 0\nround 0 endless-hard 5\nprefs " +
                     std::to_string(prefs.size()) + "\n" + prefs + "frames 1\n0.5\ninput 12\n1 bogus 3 4\n";
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08x", prefs_file::Checksum(body));
  body += "end " + std::string(sum) + "\n";
  const std::string badInput = "arena-replay 1 " + std::string(kArenaVersion) + " t " + std::to_string(body.size()) +
                               "\n" + body;
  const struct {
    const char* name;
    bool keep;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"none", false, "", "Watch your best endless round"},
      {"foreign", true, foreign, "Recorded by version 0.9.9 of the game: this version plays only its own"},
      {"cut", true, kept.substr(0, kept.size() / 2), "This round cannot be watched: it is damaged or cut short"},
      {"bad-input", true, badInput, "This round cannot be watched: it is damaged"},
  };
  Write(
      "watch.txt",
      "0.5 click FirstControllsFunction\n1 click StatsPanelButton\n2 click WatchHardButton\n2.5 click WatchEasyButton\n");
  for (const auto& c : cases) {
    const std::string folder = c.name;
    fs::copy(Path("save"), Path(folder), fs::copy_options::recursive);
    const std::string best = Path(folder + "/replays/best-endless-hard.rep");
    if (c.keep) Write(folder + "/replays/best-endless-hard.rep", c.bytes);
    else fs::remove(best);
    Arena("--headless --scene \"Start Scene\" --seconds 4 --prefs " + Path(folder + "/prefs.txt") + " --input " +
          Path("watch.txt") + " --dump-watched " + Path(folder + ".watched.json") + " --dump-state " +
          Path(folder + ".json"));
    EXPECT_FALSE(fs::exists(Path(folder + ".watched.json"))) << c.name << ": a round was played";
    EXPECT_EQ(Field(ReadAll(Path(folder + ".json")), "texts", "StatsWatchNotice"), "\"" + std::string(c.says) + "\"")
        << c.name;
    EXPECT_EQ(fs::exists(best), c.keep) << c.name;
    if (c.keep) {
      EXPECT_TRUE(ReadAll(best) == c.bytes) << c.name << ": the kept file was touched";
    }
  }
}

}  // namespace
