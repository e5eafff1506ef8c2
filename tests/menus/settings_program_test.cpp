// The settings of our own on the real program: chosen in the options with scripted clicks, kept
// across a restart, reaching the sound mixer, falling back to their defaults from a damaged
// preferences file; vibration pulses counted in the state dump; a left-handed round played with
// two scripted fingers; the first round's hint shown once across restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "../support/Program.h"
#include "platform/Prefs.h"
#include "platform/PrefsFile.h"

namespace {

using program::Field;
using program::Number;
using program::ReadAll;

class SettingsProgramTest : public program::HeadlessRuns {
 protected:
  // A store from earlier runs with these int keys, written as the game writes its file.
  void Store(std::initializer_list<std::pair<const char*, int>> keys) {
    prefs_file::Entries entries;
    for (auto& [k, v] : keys) entries.push_back({k, {uint32_t(int32_t(v)), false}});
    Write("prefs.txt", prefs_file::Serialize(entries));
  }
  static int Setting(const std::string& dump, const char* key) {
    return static_cast<int>(Number(dump, "settings", key));
  }
  // The first coordinate of a named object in the dump.
  static double X(const std::string& dump, const std::string& object) {
    const std::string p = Field(dump, "positions", object);
    return p.size() > 1 ? std::atof(p.c_str() + 1) : NAN;
  }
};

TEST_F(SettingsProgramTest, SettingsChosenInTheOptionsAreKeptAcrossARestartAndReachTheMixer) {
  Write("options.in",
        "0.2 click SecondControllsFunction\n"
        "0.5 click OptionsButton\n"
        "1.0 click SoundPageButton\n"
        "1.1 click MusicVolumeDown\n1.2 click MusicVolumeDown\n1.3 click MusicVolumeDown\n"
        "1.4 click EffectsVolumeDown\n"
        "1.5 click FewerFlashesButton\n"
        "1.6 click ControlsPageButton\n"
        "1.7 click LeftHandedButton\n");
  const std::string first = Run("first", "--scene \"Start Scene\" --input " + Path("options.in") + " --seconds 2.5");
  const std::string second = Run("second", "--scene \"Start Scene\" --seconds 0.5");
  for (const std::string* dump : {&first, &second}) {
    SCOPED_TRACE(dump == &first ? "chosen" : "after a restart");
    EXPECT_EQ(Setting(*dump, "MusicVolumeSetting"), 7);
    EXPECT_EQ(Setting(*dump, "EffectsVolumeSetting"), 9);
    EXPECT_EQ(Setting(*dump, "FewerFlashesSetting"), 1);
    EXPECT_EQ(Setting(*dump, "LeftHandedSetting"), 1);
    EXPECT_EQ(Setting(*dump, "DamageShakeSetting"), 1);
    EXPECT_EQ(Setting(*dump, "VibrationSetting"), 1);
    // The music's own level (0.45) at 70 %.
    EXPECT_NEAR(Number(*dump, "mixer", "music"), 0.45 * 0.7, 1e-6);
    EXPECT_EQ(Number(*dump, "OptionsScript", "AnalogControls"), 1);
  }
  EXPECT_NEAR(Number(first, "mixer", "button_click"), 0.9, 1e-6) << "the clicks after the change, at 90 %";
  EXPECT_EQ(Field(second, "texts", "LeftHandedButton Text"), "\"Left-handed: On\"");
}

TEST_F(SettingsProgramTest, DamagedSettingsAndADamagedFileFallBackToTheDefaults) {
  // Values out of range (and one of the other type) beside good ones.
  prefs_file::Entries entries = {{"MusicVolumeSetting", {uint32_t(57), false}},
                                 {"EffectsVolumeSetting", {uint32_t(int32_t(-2)), false}},
                                 {"LeftHandedSetting", {0x3f800000u, true}},
                                 {"FewerFlashesSetting", {1, false}},
                                 {"firstInstallSave", {1, false}}};
  Write("prefs.txt", prefs_file::Serialize(entries));
  std::string dump = Run("values", "--scene \"Start Scene\" --seconds 0.5");
  EXPECT_EQ(Setting(dump, "MusicVolumeSetting"), 10);
  EXPECT_EQ(Setting(dump, "EffectsVolumeSetting"), 10);
  EXPECT_EQ(Setting(dump, "LeftHandedSetting"), 0);
  EXPECT_EQ(Setting(dump, "FewerFlashesSetting"), 1) << "a good value beside them stands";
  EXPECT_NEAR(Number(dump, "mixer", "music"), 0.45, 1e-6);

  // A file whose checksum fails: set aside, and every setting at its default.
  Store({{"MusicVolumeSetting", 3}, {"firstInstallSave", 1}});
  std::string text = ReadAll(Path("prefs.txt"));
  text[text.find("i 3 ") + 2] = '4';
  Write("prefs.txt", text);
  dump = Run("file", "--scene \"Start Scene\" --seconds 0.5");
  EXPECT_EQ(Setting(dump, "MusicVolumeSetting"), 10);
  EXPECT_NEAR(Number(dump, "mixer", "music"), 0.45, 1e-6);
  EXPECT_NE(ReadAll(Path("file.err")).find("is damaged"), std::string::npos) << "the damage is reported";
}

TEST_F(SettingsProgramTest, VibrationPulsesAreCountedInTheDumpOnlyWhereSomethingCanVibrate) {
  // A round left to itself: the enemies hit the ship until it is destroyed.
  const struct {
    const char* what;
    const char* args;
    int setting;
    bool felt;
  } rows[] = {{"a phone", "--vibrator", 1, true},
              {"nothing that vibrates", "", 1, false},
              {"switched off", "--vibrator", 0, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Store({{"firstInstallSave", 1}, {"VibrationSetting", r.setting}});
    const std::string dump = Run("round", std::string("--scene Level01 --seconds 30 ") + r.args);
    ASSERT_EQ(Field(dump, "MainSceneCanvas", "lostPanelIsTrue"), "true") << "the round must end in a defeat";
    if (r.felt) {
      EXPECT_GE(Number(dump, "vibrations", "hit"), 1);
      EXPECT_EQ(Number(dump, "vibrations", "destroyed"), 1);
    } else {
      EXPECT_NE(dump.find("\"vibrations\": {}"), std::string::npos);
    }
  }
}

TEST_F(SettingsProgramTest, ALeftHandedRoundIsPlayedWithTwoScriptedFingers) {
  // One finger pulled to the right on the right half: a left hand's moving thumb, a right hand's
  // aiming one.
  Write("pull.in", "0.2 touch began 1 1150 140\n0.3 touch moved 1 1250 140\n0.4 touch moved 1 1260 140\n");
  for (int left : {0, 1}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    Store({{"firstInstallSave", 1}, {"AnalogControlsSave", 1}, {"LeftHandedSetting", left}});
    const std::string dump = Run("pull", "--scene Level01 --seconds 1 --input " + Path("pull.in"));
    if (left) {
      EXPECT_GT(X(dump, "Player"), 2) << "the ship flew right";
      EXPECT_EQ(Field(dump, "sounds", "shot").rfind("<no", 0), 0u) << "and fired nothing";
    } else {
      EXPECT_NEAR(X(dump, "Player"), 0, 1e-3) << "the ship stayed";
      EXPECT_GE(Number(dump, "sounds", "shot"), 1) << "and fired";
    }
  }

  // A whole first level: the right thumb circles slowly to dodge, the left one sweeps the aim
  // round and round, firing as it moves.
  std::string script = "0.2 touch began 1 1000 150\n0.2 touch began 2 200 150\n";
  for (int i = 0; i < 400; ++i) {
    const double t = 0.3 + 0.05 * i;
    script += std::to_string(t) + " touch moved 2 " + std::to_string(200 + std::lround(60 * std::cos(0.7 * i))) + " " +
              std::to_string(150 + std::lround(60 * std::sin(0.7 * i))) + "\n";
    script += std::to_string(t) + " touch moved 1 " + std::to_string(1000 + std::lround(50 * std::cos(0.05 * i))) +
              " " + std::to_string(150 + std::lround(50 * std::sin(0.05 * i))) + "\n";
  }
  Write("fingers.in", script);
  Store({{"firstInstallSave", 1}, {"AnalogControlsSave", 1}, {"LeftHandedSetting", 1}});
  const std::string dump = Run("level", "--scene Level01 --seconds 20 --input " + Path("fingers.in"));
  EXPECT_EQ(Field(dump, "MainSceneCanvas", "wonPanelIsTrue"), "true") << "level 1 passed";
  EXPECT_EQ(Field(dump, "MainSceneCanvas", "lostPanelIsTrue"), "false");
  EXPECT_GE(Number(dump, "sounds", "kill"), 2);
  EXPECT_GE(Number(dump, "sounds", "shot"), 2);
}

TEST_F(SettingsProgramTest, TheFirstRoundsHintIsShownOnceAcrossRestarts) {
  Store({{"firstInstallSave", 1}});
  const std::string first = Run("first", "--scene Level01 --seconds 1");
  EXPECT_EQ(Field(first, "active", "FirstRoundHint"), "true");
  EXPECT_EQ(Field(first, "texts", "FirstRoundHintText"), "\"Hold to fly and fire\"");
  EXPECT_EQ(Setting(first, "CareerHintShownSetting"), 1);
  const std::string second = Run("second", "--scene Level01 --seconds 1");
  EXPECT_EQ(Field(second, "active", "FirstRoundHint"), "false");
  // The endless round's own hint, once as well.
  const std::string endless = Run("endless", "--scene EndlessMode --seconds 0.5");
  EXPECT_EQ(Field(endless, "active", "FirstRoundHint"), "true");
  EXPECT_EQ(Field(endless, "texts", "FirstRoundHintText"), "\"Press Space to play with the keyboard\"");
  const std::string again = Run("again", "--scene EndlessMode --seconds 0.5");
  EXPECT_EQ(Field(again, "active", "FirstRoundHint"), "false");
}

}  // namespace
