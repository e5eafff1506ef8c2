// The last frame's changes reach the final commit: the real program ended in the very frame a
// saved value changes, after that frame's saving writes (a record raised by the scores' own
// routine, a game counted when a round is created, an advert reward paid by a timed sequence).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "../support/Program.h"
#include "platform/PrefsFile.h"

namespace {

using program::Number;
using program::ReadAll;

struct LastFrameCase {
  const char* name;
  const char* args;    // the run, to which --frames is added
  const char* script;  // input script lines, or ""
  const char* owner;   // the static whose change ends the run
  const char* variable;
  const char* key;  // and its key
  int from, to;     // frames between which it changes once or more
};

class FinalCommitProgramTest : public ::testing::TestWithParam<LastFrameCase> {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The dump after `frames` frames, on a fresh preferences file.
  std::string RunFrames(int frames) {
    for (const char* suffix : {"", ".bak"}) std::filesystem::remove(Path("prefs.txt") + suffix);
    const LastFrameCase& c = GetParam();
    std::string input;
    if (*c.script) {
      std::ofstream(Path("input.txt")) << c.script;
      input = " --input " + Path("input.txt");
    }
    const program::RunResult r = program::Run(std::string(c.args) + " --seed 1 --headless --frames " +
                                                  std::to_string(frames) + " --prefs " + Path("prefs.txt") +
                                                  " --dump-state " + Path("dump.json") + input,
                                              dir_);
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return ReadAll(Path("dump.json"));
  }
  double Value(const std::string& dump) const { return Number(dump, GetParam().owner, GetParam().variable); }

  // The committed value of the case's key (int or float), or -1 when it is missing.
  double Saved() const {
    for (auto& [k, v] : prefs_file::Load(Path("prefs.txt")).entries) {
      if (k != GetParam().key) continue;
      if (!v.isFloat) return int32_t(v.bits);
      float f;
      std::memcpy(&f, &v.bits, sizeof f);
      return f;
    }
    return -1;
  }

  program::TempDir dir_;
};

const LastFrameCase kCases[] = {
    {"NewEndlessRecord", "--scene EndlessMode --autoplay", "", "ScoresScript", "highScoreFloat", "highScore", 1, 1200},
    {"RoundStartCounted", "--scene \"Start Scene\" --autoplay", "", "StatsPanel", "gamesPlayed", "PlayedGames", 1, 600},
    // The won panel's advert: the reward (100 money) is paid by the advert's sequence, after the
    // frame's per-frame routines.
    // A ship that holds its fire wins the first level of seed 1 before 4 s.
    {"AdvertRewardPaid", "--scene Level01",
     "0.05 pointer 640 360\n0.1 press\n4.2 release\n4.5 click WonShowRewardedVideo\n", "MoneyScript", "MoneyAmount",
     "MoneyAmountSave", 280, 360},
};

void PrintTo(const LastFrameCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(FinalCommitProgramTest, AValueChangedInTheLastFrameIsInTheFinalCommit) {
  const LastFrameCase& c = GetParam();
  // The first frame in which the value moves on from what it was at `from`.
  const double before = Value(RunFrames(c.from));
  int lo = c.from, hi = c.to;
  ASSERT_GT(Value(RunFrames(hi)), before) << "the value never changed in frames " << lo << " to " << hi;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    (Value(RunFrames(mid)) > before ? hi : lo) = mid;
  }
  const std::string last = RunFrames(hi);
  const double now = Value(last);
  ASSERT_GT(now, before);
  EXPECT_EQ(Saved(), now) << "ended in frame " << hi << ", where " << c.variable << " became " << now;
}

INSTANTIATE_TEST_SUITE_P(LastFrame, FinalCommitProgramTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
