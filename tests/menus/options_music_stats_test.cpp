// The options panel's scheme buttons, the one music object across scene loads, and the
// statistics panel's four lines, on the real "Start Scene".
#include "menu_fixture.h"
#include "menus/MusicScript.h"
#include "platform/Audio.h"
#include "state/OptionsScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {
using Options = OptionsScriptStatics;

// Each test enters the menu through the fixture, presses buttons by object name and reads what
// that left behind: statics, saved preferences, sound counts, pictures and texts. Statics are
// checked straight after a click, while the store, the pictures and the track are read once a
// frame has run. Preferences that a scene starts from have to be written before it is entered.
class MenuPanelsTest : public MenuFixture {
 protected:
  AudioSource* Track() { return On<AudioSource>("Music"); }
  PictureId MusicButtonPicture() { return On<Image>("MusicButton")->picture; }
};
}  // namespace

TEST_F(MenuPanelsTest, EachSchemeButtonSetsItsOwnSchemeWhateverTheSchemeWas) {
  struct Case {
    int before;
    const char* routine;
    int after;
  };
  // 3 is the keyboard scheme of endless rounds; the career ship needs 0 or 1 back.
  const Case cases[] = {{0, "FirstControllsFunction", 0},  {1, "FirstControllsFunction", 0},
                        {3, "FirstControllsFunction", 0},  {0, "SecondControllsFunction", 1},
                        {1, "SecondControllsFunction", 1}, {3, "SecondControllsFunction", 1}};
  // Stored before the scene is entered, so that no first-run options panel lies over the menu when
  // OptionsButton is pressed.
  PlayerPrefs::SetInt("firstInstallSave", 1);
  Enter("Start Scene");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.routine) + " from " + std::to_string(c.before));
    Options::AnalogControls = c.before;
    ASSERT_TRUE(Click("OptionsButton"));
    ASSERT_TRUE(StartSceneCanvasStatics::optionsPanelIsTrue);
    // Taken once the panel is open, so the sound of OptionsButton is not counted and the scheme
    // button must add exactly one.
    const int clicks = Audio::PlayCount("button_click");
    ASSERT_TRUE(Click(c.routine));
    EXPECT_EQ(Options::AnalogControls, c.after);
    EXPECT_EQ(Audio::PlayCount("button_click"), clicks + 1);
    EXPECT_FALSE(Shown("OptionsPanel"));
    EXPECT_FALSE(StartSceneCanvasStatics::optionsPanelIsTrue);
    // The static is checked right after the click, the store only after this frame; from 3,
    // SecondControllsFunction must leave 1 in both.
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt("AnalogControlsSave"), c.after);
  }
}

TEST_F(MenuPanelsTest, OneMusicPlaysOnAcrossSceneLoadsAndItsSwitchHoldsInTheRound) {
  Enter("Start Scene");
  ASSERT_NE(MusicScriptStatics::instance, nullptr);
  EXPECT_EQ(Audio::PlayCount("music"), 1);
  EXPECT_TRUE(Track()->IsPlaying());
  EXPECT_EQ(MusicButtonPicture(), Pictures::Find("icon_music_on"));
  MusicScript* first = MusicScriptStatics::instance;

  // Start Scene comes twice so that it is also loaded over itself; comparing with the pointer in
  // first shows that the same object lives on.
  for (const char* name : {"Level01", "Start Scene", "Start Scene"}) {
    SCOPED_TRACE(name);
    Load(name);
    Steps(3);
    EXPECT_EQ(MusicScriptStatics::instance, first);
    EXPECT_EQ(CountNamed("Music"), 1u);
    EXPECT_EQ(Audio::PlayCount("music"), 1) << "not restarted, not doubled";
    EXPECT_TRUE(Track()->IsPlaying());
  }

  ASSERT_TRUE(Click("MusicButton"));
  Step();
  EXPECT_FALSE(Track()->IsPlaying());
  EXPECT_EQ(MusicButtonPicture(), Pictures::Find("icon_music_off"));
  Load("Level01");
  Steps(3);
  EXPECT_FALSE(Track()->IsPlaying()) << "off in the menu, off in the round";
  // The button comes new with the scene while the music object lives on, so its picture has to be
  // set again from the switch's state.
  Load("Start Scene");
  Step();
  EXPECT_EQ(MusicButtonPicture(), Pictures::Find("icon_music_off")) << "the new scene's button";
  ASSERT_TRUE(Click("MusicButton"));
  Step();
  EXPECT_TRUE(Track()->IsPlaying());
  EXPECT_EQ(MusicButtonPicture(), Pictures::Find("icon_music_on"));
}

TEST_F(MenuPanelsTest, TheStatisticsPanelShowsItsFourFiguresFromTheStore) {
  struct Case {
    float highScore, kills;
    int played, losts;
    const char* lines[4];
  };
  const Case cases[] = {
      {0, 0, 0, 0, {"High Score: 0", "Enemies Killed: 0", "Games Played: 0", "Total Losts: 0"}},
      {1234.5f, 77, 12, 5, {"High Score: 1234.5", "Enemies Killed: 77", "Games Played: 12", "Total Losts: 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    PlayerPrefs::SetInt("firstInstallSave", 1);
    // The first two figures are stored as floats, the last two as ints; a whole float shows no
    // decimals, so 77 reads "77" while 1234.5 keeps its fraction.
    PlayerPrefs::SetFloat("highScore", c.highScore);
    PlayerPrefs::SetFloat("KillsNumber", c.kills);
    PlayerPrefs::SetInt("PlayedGames", c.played);
    PlayerPrefs::SetInt("TotalLosts", c.losts);
    Enter("Start Scene");
    ASSERT_TRUE(Click("StatsPanelButton"));
    Step();
    EXPECT_EQ(Text("HighScoreText"), c.lines[0]);
    EXPECT_EQ(Text("TotalKillsText"), c.lines[1]);
    EXPECT_EQ(Text("TotalGamesPlayedText"), c.lines[2]);
    EXPECT_EQ(Text("TotalLostsText"), c.lines[3]);
    ASSERT_TRUE(Click("StartSceneCanvas.BackButton"));
  }
}
