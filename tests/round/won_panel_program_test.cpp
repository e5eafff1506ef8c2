// A won level is saved whole: the real program, ended every way there is while the won panel is up
// or left through each of its ways out, starts again where the next-level button would have left
// it (level passed, target raised once, bonus paid once).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/Program.h"
#include "platform/PrefsFile.h"

extern char** environ;

namespace {

using program::Number;
using program::ReadAll;

// With seed 1 a ship that holds its fire from the start wins the first level before 4 s; the won
// panel then waits for the script's clicks.
constexpr const char* kRound = "--headless --scene Level01 --seed 1";
constexpr const char* kFire = "0.05 pointer 640 360\n0.1 press\n4.2 release\n";
constexpr const char* kAfterWin = "4.5";

class WonPanelProgramTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Prefs() const { return Path("prefs.txt"); }
  // A first start again: no file, no backup.
  void ClearPrefs() const {
    for (const char* suffix : {"", ".bak"}) std::filesystem::remove(Prefs() + suffix);
  }

  // Writes an input script and returns its --input option.
  std::string Script(const std::string& lines) {
    std::ofstream(Path("input.txt")) << kFire << lines;
    return " --input " + Path("input.txt");
  }

  std::string RunToEnd(const std::string& args) {
    const program::RunResult r =
        program::Run(std::string(kRound) + " --prefs " + Prefs() + " --dump-state " + Path("end.json") + " " + args,
                     dir_, "end.err");
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return ReadAll(Path("end.json"));
  }

  // The state a fresh start of the career finds in the preferences file.
  std::string NextStart() {
    const program::RunResult r =
        program::Run("--headless --scene Level01 --frames 1 --prefs " + Prefs() + " --dump-state " + Path("next.json"),
                     dir_, "next.err");
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return ReadAll(Path("next.json"));
  }

  // What the committed file holds for a float key (without opening a store, which would lock it).
  float Saved(const std::string& key, float missing) const {
    for (auto& [k, v] : prefs_file::Load(Prefs()).entries)
      if (k == key && v.isFloat) {
        float f;
        std::memcpy(&f, &v.bits, sizeof f);
        return f;
      }
    return missing;
  }

  // Starts the round in the background, with the input script last written and a frame limit no
  // test reaches.
  pid_t Start() {
    std::vector<std::string> args = {ARENA_BINARY, "--headless", "--scene", "Level01", "--seed",  "1",
                                     "--frames",   "100000000",  "--prefs", Prefs(),   "--input", Path("input.txt")};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, Path("bg.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, ARENA_BINARY, &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    return pid;
  }

  // Waits until the committed file shows the won level (the raised target), at most a minute.
  bool WaitForWinOnDisk() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < until) {
      if (Saved("wantedKilledEnemiesNumSave", 2) == 5) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  program::TempDir dir_;
};

void ExpectLevelPassedWhole(const std::string& next, float level, float money) {
  EXPECT_EQ(Number(next, "LevelsScript", "currentLevelFloat"), level) << next;
  EXPECT_EQ(Number(next, "LevelsScript", "nextLevelFloat"), level + 1);
  EXPECT_EQ(Number(next, "LevelsScript", "wantedKilledEnemiesNum"), 5) << "the target rose once";
  EXPECT_EQ(Number(next, "MoneyScript", "MoneyAmount"), money) << "the bonus was paid once";
}

}  // namespace

TEST_F(WonPanelProgramTest, EndedAnyWayOnTheWonPanelTheNextStartHasTheLevelPassed) {
  // The reference: the round played to its won panel, and what it holds in memory there.
  const std::string won = RunToEnd("--seconds 4.4" + Script(""));
  ASSERT_EQ(program::Field(won, "MainSceneCanvas", "wonPanelIsTrue"), "true") << won;
  ASSERT_EQ(Number(won, "LevelsScript", "currentLevelFloat"), 1);
  const float money = float(Number(won, "MoneyScript", "MoneyAmount"));
  ASSERT_GT(money, 0);
  ExpectLevelPassedWhole(NextStart(), 2, money);

  // The exit button of the pause panel opened over the won panel.
  ClearPrefs();
  RunToEnd("--seconds 6" + Script(std::string(kAfterWin) + " click PauseButton\n4.7 click ExitButton\n"));
  ExpectLevelPassedWhole(NextStart(), 2, money);

  // A signal; and a window that lost its focus, then a kill that gives no warning.
  struct Ending {
    int signal;
    bool focusLostFirst;
  };
  for (const Ending e : {Ending{SIGINT, false}, Ending{SIGTERM, false}, Ending{SIGHUP, false}, Ending{SIGKILL, true}}) {
    SCOPED_TRACE(strsignal(e.signal));
    ClearPrefs();
    Script(e.focusLostFirst ? std::string(kAfterWin) + " focus lost\n" : "");
    const pid_t pid = Start();
    ASSERT_GT(pid, 0);
    const bool onDisk = WaitForWinOnDisk();
    ::kill(pid, e.signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(onDisk) << ReadAll(Path("bg.err"));
    if (e.signal == SIGKILL) {
      EXPECT_TRUE(WIFSIGNALED(status));
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << "the first signal asks the game to quit";
      EXPECT_EQ(WEXITSTATUS(status), 128 + e.signal);
    }
    ExpectLevelPassedWhole(NextStart(), 2, money);
  }
}

TEST_F(WonPanelProgramTest, EveryWayOffTheWonPanelLeavesTheLevelPassedWhole) {
  struct Way {
    const char* name;
    std::string clicks;  // after the win
    const char* scene;   // where the player is afterwards
    float level, extraMoney;
    const char* seconds;  // the run's end
  };
  const std::string t = kAfterWin;
  // The won panel's advert, watched and closed.
  const std::string advert = t + " click WonShowRewardedVideo\n8.0 click CloseAdvert\n";
  const Way ways[] = {
      {"next level", t + " click NextLevelButton\n", "Level01", 2, 0, "6"},
      {"home", t + " click WonPanelHomeButton\n", "Start Scene", 2, 0, "6"},
      {"home from the pause panel", t + " click PauseButton\n4.7 click PausePanelHomeButton\n", "Start Scene", 2, 0,
       "6"},
      {"pause, continue, next level",
       t + " click PauseButton\n4.7 click PausePanelContinueButton\n4.9 click NextLevelButton\n", "Level01", 2, 0, "6"},
      {"advert, then next level", advert + "8.2 click NextLevelButton\n", "Level01", 3, 100, "9"},
      {"advert, then home", advert + "8.2 click WonPanelHomeButton\n", "Start Scene", 3, 100, "9"},
  };
  const float money = float(Number(RunToEnd("--seconds 4.4" + Script("")), "MoneyScript", "MoneyAmount"));
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    ClearPrefs();
    const std::string end = RunToEnd(std::string("--seconds ") + w.seconds + Script(w.clicks));
    ASSERT_EQ(program::Top(end, "scene"), std::string("\"") + w.scene + "\"");
    // What the player has in hand once off the panel, and what the next start finds, agree.
    EXPECT_EQ(Number(end, "LevelsScript", "currentLevelFloat"), w.level);
    EXPECT_EQ(Number(end, "LevelsScript", "wantedKilledEnemiesNum"), 5);
    if (std::string(w.scene) == "Start Scene") ExpectLevelPassedWhole(NextStart(), w.level, money + w.extraMoney);
    else  // a new round: its kills so far are money of its own
      ExpectLevelPassedWhole(NextStart(), w.level, float(Number(end, "MoneyScript", "MoneyAmount")));
  }
}
