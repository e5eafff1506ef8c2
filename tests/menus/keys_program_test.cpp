// The real program played with the keyboard alone and with a controller's scripted buttons: from
// a new save's first-run scheme choice, through the menu and its panels, into a round, its pause
// panel and home again. Each run is read back through its state dump.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../support/Program.h"

namespace {

using program::Field;
using program::ReadAll;
using program::Top;

class KeysProgramTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Plays the script from the menu on a new save for `seconds`; returns the dump.
  std::string Play(const std::string& name, const std::string& script, double seconds) {
    std::ofstream(Path(name + ".in")) << script;
    const program::RunResult r = program::Run(
        "--headless --seed 1 --scene \"Start Scene\" --seconds " + std::to_string(seconds) + " --prefs " +
            Path(name + ".prefs") + " --input " + Path(name + ".in") + " --dump-state " + Path(name + ".json"),
        dir_, name + ".err");
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return ReadAll(Path(name + ".json"));
  }

  program::TempDir dir_;
};

// A key down and up a tenth of a second later.
std::string Tap(double at, const std::string& verb, const std::string& name) {
  return std::to_string(at) + " " + verb + " " + name + " down\n" + std::to_string(at + 0.1) + " " + verb + " " + name +
         " up\n";
}

}  // namespace

TEST_F(KeysProgramTest, TheKeyboardAloneChoosesTheSchemeAndStartsAnEndlessRoundOfTheChosenDifficulty) {
  const std::string script = Tap(0.6, "key", "enter")      // the ring shows on the first scheme
                             + Tap(0.9, "key", "enter")    // pointer chosen: the panel may be left now
                             + Tap(1.2, "key", "escape")   // and Back leaves it; the ring on Career
                             + Tap(1.5, "key", "right")    // Endless
                             + Tap(1.8, "key", "enter")    // the difficulty panel, the ring on Extreme
                             + Tap(2.1, "key", "down")     // Medium
                             + Tap(2.4, "key", "right")    // Easy
                             + Tap(2.7, "key", "enter")    // into the round
                             + Tap(4.5, "key", "escape");  // pause: the ring on Continue
  const std::string dump = Play("keyboard", script, 5);
  EXPECT_EQ(Top(dump, "scene"), "\"EndlessMode\"");
  EXPECT_EQ(Field(dump, "OptionsScript", "firstInstall"), "1");
  EXPECT_EQ(Field(dump, "OptionsScript", "AnalogControls"), "0");
  EXPECT_EQ(Field(dump, "StartSceneCanvas", "easy"), "true");
  EXPECT_EQ(Field(dump, "StartSceneCanvas", "extreme"), "false");
  EXPECT_EQ(Field(dump, "StartSceneCanvas", "medium"), "false");
  EXPECT_EQ(Field(dump, "active", "PausePanel"), "true");
  EXPECT_EQ(Top(dump, "focus"), "\"PausePanelContinueButton\"");
}

TEST_F(KeysProgramTest, AControllerAlonePlaysACareerRoundAndComesHomeThroughThePausePanel) {
  const std::string script = Tap(0.6, "pad", "a")        // the ring shows on the first scheme
                             + Tap(0.9, "pad", "right")  // sticks
                             + Tap(1.2, "pad", "a")      // chosen
                             + Tap(1.5, "pad", "b")      // Back leaves the panel; the ring on Career
                             + Tap(1.8, "pad", "a")      // into the career round
                             + Tap(4.0, "pad", "start")  // pause: the ring on Continue
                             + Tap(4.3, "pad", "down")   // Home
                             + Tap(4.6, "pad", "a");     // home to the menu
  const std::string dump = Play("pad", script, 6.5);
  EXPECT_EQ(Top(dump, "scene"), "\"Start Scene\"");
  EXPECT_EQ(Field(dump, "OptionsScript", "AnalogControls"), "1");
  EXPECT_EQ(Field(dump, "StatsPanel", "gamesPlayed"), "1");
  EXPECT_EQ(Field(dump, "MainSceneCanvas", "pausePanelWasTrue"), "true");
  EXPECT_EQ(Field(dump, "StatsPanel", "totalLostsInt"), "0");  // home from the pause panel, not Exit
  // Still on the pad: the ring waits on Career in the menu it came back to.
  EXPECT_EQ(Top(dump, "focus"), "\"StartButton\"");
}
