// The music in the real program, in a window with a sound device (SDL's offscreen video driver and
// its dummy sound driver): a headless run has no device, so only a window run shows whether the
// music that a device needs made ever starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../support/Program.h"
#include "platform/PrefsStore.h"

namespace {

class MusicProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A returning player: no first-start question covers the menu.
    PrefsStore store;
    store.Open(Path("prefs.txt"));
    store.SetInt("firstInstallSave", 1);
    store.Flush();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  program::OffscreenWindow window_;
  program::TempDir dir_;
};

}  // namespace

// The menu's music is made in the background after the content registers it, starts in the menu,
// and goes on (not started again) into the round the player starts. The run lasts seconds of real
// time; the making takes a fraction of one.
TEST_F(MusicProgramTest, InAWindowTheMenuMusicStartsAndPlaysOnIntoTheRound) {
  std::ofstream(Path("start.txt")) << "3.0 click StartButton\n";
  const program::RunResult r = program::Run("--scene \"Start Scene\" --prefs " + Path("prefs.txt") + " --input " +
                                                Path("start.txt") + " --seconds 4.5 --dump-state " + Path("dump.json"),
                                            dir_);
  ASSERT_EQ(r.status, 0) << r.command << "\n" << r.err;
  EXPECT_EQ(r.err.find("no sound device"), std::string::npos) << r.err;
  const std::string dump = program::ReadAll(Path("dump.json"));
  EXPECT_EQ(program::Top(dump, "scene"), "\"Level01\"") << "the scripted start reached the round";
  EXPECT_EQ(program::Field(dump, "sounds", "music"), "1") << dump.substr(dump.find("\"sounds\""));
  EXPECT_EQ(program::Number(dump, "MusicScript", "musicFloat"), 1);
}
