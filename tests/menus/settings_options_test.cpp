// The options panel's sound and screen page on the real menu: the volume bars (stepped by their
// buttons, dragged by a press that lands on the bar), the music switch that still mutes, and the
// switches of our own with the vibration switch shown only where something can vibrate.
#include "menu_fixture.h"
#include "menus/MusicScript.h"
#include "menus/OptionsScript.h"
#include "menus/VolumeSlider.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Haptics.h"
#include "state/FeelSettings.h"

namespace {

using namespace feel_settings;

// Drives the options panel with scripted clicks and a scripted pointer, then compares the stored
// setting with what the panel shows and with what reaches the mixer or the vibration device.
// Volumes are whole levels from 0 to 10, where 7 reads as 70 % and scales the sound by 0.7. Stored
// values are checked right after a click; texts, fills and playback after a frame. Tests of the
// sound page start with OpenSoundPage, because the panel opens on the controls page.
class SettingsOptionsTest : public MenuFixture {
 protected:
  // The menu of a save that has chosen its scheme, its options open on the sound page.
  void OpenSoundPage() {
    PlayerPrefs::SetInt("firstInstallSave", 1);
    Enter("Start Scene");
    ASSERT_TRUE(Click("OptionsButton"));
    Steps(30);
    ASSERT_TRUE(Click("SoundPageButton"));
    Step();
  }
  // The track's own volume times the music level, so at level 7 it is the source's volume times
  // 0.7.
  float MusicReachingTheDevice() { return Audio::DeviceVolumes().at("music"); }
  // The pixel a fraction of the way along a bar, on its middle line.
  Vec2 AlongBar(const std::string& bar, float fraction) {
    // The object's whole scale turns trackWidth into world units. A fraction of 0 is the left end,
    // 0.5 the centre and 1 the right end; values outside that range are allowed, and 1.8 lands 1.3
    // widths right of the centre, past the end.
    VolumeSlider* s = On<VolumeSlider>(bar);
    const SceneObject& o = s->Object();
    const float w = s->trackWidth * o.LossyScale().x;
    const Vec3 p = o.Position() + Vec3{(fraction - 0.5f) * w, 0, 0};
    const Vec3 px = Camera::WorldToScreenPoint(p);
    return {px.x, px.y};
  }
  void PointerAt(Vec2 px, bool held, bool pressed) {
    InputState& in = Input::State();
    in.pointer = px;
    // Press and release are worked out against the pointerHeld of the call before, so that field
    // has to be written last. Going from held to not held gives a release; a press asked for while
    // already held is dropped.
    in.pointerPressed = pressed && !in.pointerHeld;
    in.pointerReleased = !held && in.pointerHeld;
    in.pointerHeld = held;
  }
};

TEST_F(SettingsOptionsTest, TheVolumeButtonsStepByATenthWithinTheRangeAndTheMusicFollowsAtOnce) {
  OpenSoundPage();
  const float track = On<AudioSource>("Music")->volume;
  EXPECT_FLOAT_EQ(MusicReachingTheDevice(), track) << "full volume for a new player";
  EXPECT_EQ(Text("MusicVolumeText"), "Music 100 %");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click("MusicVolumeDown"));
  Step();
  EXPECT_EQ(feel_settings::Get(kMusicVolume), 7);
  EXPECT_FLOAT_EQ(MusicReachingTheDevice(), track * 0.7f);
  EXPECT_EQ(Text("MusicVolumeText"), "Music 70 %");
  EXPECT_FLOAT_EQ(On<Image>("MusicVolumeFill")->fillAmount, 0.7f);
  EXPECT_EQ(feel_settings::Get(kEffectsVolume), 10) << "the effects are their own";

  const struct {
    const char* button;
    int presses, expect;
  } rows[] = {{"EffectsVolumeDown", 12, 0}, {"EffectsVolumeUp", 4, 4}, {"EffectsVolumeUp", 9, 10}};
  // The rows run on from one another: 10 less 12 stops at 0, 4 more gives 4, and 9 more stops at
  // 10. Presses beyond an end still sound, so the first row counts 12 clicks for ten changes.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.button);
    const int clicks = Audio::PlayCount("button_click");
    for (int i = 0; i < r.presses; ++i) ASSERT_TRUE(Click(r.button));
    EXPECT_EQ(feel_settings::Get(kEffectsVolume), r.expect);
    EXPECT_FLOAT_EQ(Audio::BusVolume(SoundBus::Effects), r.expect / 10.f);
    EXPECT_EQ(Audio::PlayCount("button_click"), clicks + r.presses) << "every press is heard, at the new level";
  }
  EXPECT_FLOAT_EQ(Audio::DeviceVolumes().at("button_click"), On<AudioSource>("ButtonsSound")->volume);
}

TEST_F(SettingsOptionsTest, APressOnTheBarDragsTheKnobToTheNearestTenthUntilItLifts) {
  OpenSoundPage();
  const int clicks = Audio::PlayCount("button_click");
  const struct {
    float fraction;
    bool held, pressed;
    int expect;
  } drag[] = {
      {0.02f, true, true, 0},                            // down at the left end
      {0.34f, true, false, 3},                           // along the bar
      {0.66f, true, false, 7}, {1.8f, true, false, 10},  // past its end: full
      {-2.f, true, false, 0},                            // past the other end
      {0.5f, true, false, 5},  {0.9f, false, false, 5},  // lifting it leaves the value where the drag left it
      {0.2f, false, false, 5},                           // a pointer that is not held drags nothing
  };
  // Pointer and level carry over from row to row. The fraction is rounded to the nearest tenth and
  // kept in range, so 0.34 gives 3 and 0.66 gives 7.
  for (const auto& d : drag) {
    SCOPED_TRACE(d.fraction);
    PointerAt(AlongBar("EffectsVolumeBar", d.fraction), d.held, d.pressed);
    Step();
    EXPECT_EQ(feel_settings::Get(kEffectsVolume), d.expect);
  }
  // A sound comes with a change of level, not with each frame: from 10 the drag goes to 0, 3, 7,
  // 10, 0 and 5, and the two rows that are not held add none.
  EXPECT_EQ(Audio::PlayCount("button_click"), clicks + 6) << "each of the six new levels of the drag is heard";
  EXPECT_EQ(feel_settings::Get(kMusicVolume), 10);

  // A press that lands beside the bar moves nothing, even when it slides over it.
  PointerAt(AlongBar("EffectsVolumeBar", 0.5f) + Vec2{0, 200}, true, true);
  // The press needs a frame of its own before the held pointer moves onto the bar; a drag taken up
  // there would give 1 instead of 5.
  Step();
  PointerAt(AlongBar("EffectsVolumeBar", 0.1f), true, false);
  Step();
  EXPECT_EQ(feel_settings::Get(kEffectsVolume), 5);
}

TEST_F(SettingsOptionsTest, TheMusicSwitchStillMutesWhateverTheVolume) {
  OpenSoundPage();
  AudioSource* music = On<AudioSource>("Music");
  ASSERT_TRUE(music->IsPlaying());
  ASSERT_TRUE(Click("MusicButton"));
  Step();
  EXPECT_FALSE(music->IsPlaying());
  // At full volume this click changes nothing and the next goes down to 9, which is where the 0.9
  // at the end comes from.
  ASSERT_TRUE(Click("MusicVolumeUp"));
  ASSERT_TRUE(Click("MusicVolumeDown"));
  Steps(3);
  EXPECT_FALSE(music->IsPlaying()) << "a volume change does not switch the music back on";
  ASSERT_TRUE(Click("MusicButton"));
  Step();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(MusicReachingTheDevice(), music->volume * 0.9f);
}

TEST_F(SettingsOptionsTest, TheSwitchesSaveTheirSettingsAndVibrationShowsOnlyWhereSomethingCanVibrate) {
  for (bool canVibrate : {false, true}) {
    SCOPED_TRACE(canVibrate);
    if (canVibrate) Haptics::SetDevice(Haptics::CountingDevice());
    OpenSoundPage();
    EXPECT_EQ(Shown("VibrationButton"), canVibrate);
    // The column closes up: the first switch shown stands at the top.
    const float top = Any("OptionsManager")->GetComponent<OptionsScript>()->switchTopY;
    EXPECT_FLOAT_EQ(Any(canVibrate ? "VibrationButton" : "ScreenShakeButton")->LocalPosition().y, top);
    if (canVibrate) {
      EXPECT_EQ(Text("VibrationButton Text"), "Vibration: On");
      ASSERT_TRUE(Click("VibrationButton"));
      EXPECT_FALSE(feel_settings::On(kVibration));
      EXPECT_EQ(Haptics::PulseCounts().count("switch"), 0u);
      ASSERT_TRUE(Click("VibrationButton"));
      EXPECT_TRUE(feel_settings::On(kVibration));
      EXPECT_EQ(Haptics::PulseCounts().at("switch"), 1) << "switched on, it is felt";
    }
    ASSERT_TRUE(Click("FewerFlashesButton"));
    Step();
    EXPECT_TRUE(feel_settings::On(kFewerFlashes));
    EXPECT_EQ(Text("FewerFlashesButton Text"), "Fewer flashes: On");
    EXPECT_EQ(Text("ScreenShakeButton Text"), "Screen shake: Off") << "fewer flashes keeps the view still";
    EXPECT_FALSE(Click("ScreenShakeButton")) << "and the shake switch rests";
    // The button's text shows the shake as it works now, while the stored choice stays on, so the
    // text returns to On once the flashes switch is off.
    EXPECT_TRUE(DamageShake()) << "its own value is kept for later";
    ASSERT_TRUE(Click("FewerFlashesButton"));
    Step();
    EXPECT_EQ(Text("ScreenShakeButton Text"), "Screen shake: On");

    ASSERT_TRUE(Click("ControlsPageButton"));
    Step();
    EXPECT_FALSE(Shown("OptionsSoundPage"));
    EXPECT_EQ(Text("SecondControllsButtonHint"), "move left, aim right");
    EXPECT_EQ(Any("SecondControllsButtonPicture")->LocalScale().x, 1);
    ASSERT_TRUE(Click("LeftHandedButton"));
    Step();
    EXPECT_TRUE(feel_settings::On(kLeftHanded));
    EXPECT_EQ(Text("LeftHandedButton Text"), "Left-handed: On");
    EXPECT_EQ(Text("SecondControllsButtonHint"), "move right, aim left");
    EXPECT_EQ(Any("SecondControllsButtonPicture")->LocalScale().x, -1) << "the sticks' picture follows";
    EXPECT_EQ(OptionsScriptStatics::AnalogControls, 0) << "the scheme is the player's choice alone";
    // This pass ends with left-handed on, and the next expects "move left, aim right" before it
    // clicks, so the settings must start afresh.
    Restart();
  }
}

TEST_F(SettingsOptionsTest, ThePanelOpensOnTheControlsPageEveryTime) {
  // The panel is closed from the sound page, so a page remembered from last time would show up in
  // the checks below.
  OpenSoundPage();
  ASSERT_TRUE(Shown("OptionsSoundPage"));
  ASSERT_TRUE(Click("BackButton"));
  Steps(30);
  ASSERT_TRUE(Click("OptionsButton"));
  Step();
  EXPECT_TRUE(Shown("OptionsControlsPage"));
  EXPECT_FALSE(Shown("OptionsSoundPage"));
}

}  // namespace

TEST_F(SettingsOptionsTest, HowToPlayTellsTheSticksForTheHandInUse) {
  PlayerPrefs::SetInt("firstInstallSave", 1);
  Enter("Start Scene");
  ASSERT_TRUE(Click("InfoButton"));
  Step();
  EXPECT_EQ(Text("InfoSticksLine1"), "left thumb moves the ship");
  EXPECT_EQ(Text("InfoSticksLine2"), "right thumb aims and fires");
  EXPECT_GT(Any("InfoSticksPicture")->LocalScale().x, 0);
  // Set directly while the page is open: one frame has to be enough for the lines and the picture
  // to follow, without reopening, and again on the way back.
  feel_settings::SetOn(feel_settings::kLeftHanded, true);
  Step();
  EXPECT_EQ(Text("InfoSticksLine1"), "right thumb moves the ship");
  EXPECT_EQ(Text("InfoSticksLine2"), "left thumb aims and fires");
  EXPECT_LT(Any("InfoSticksPicture")->LocalScale().x, 0) << "the picture is mirrored for a left hand";
  feel_settings::SetOn(feel_settings::kLeftHanded, false);
  Step();
  EXPECT_EQ(Text("InfoSticksLine1"), "left thumb moves the ship");
  EXPECT_GT(Any("InfoSticksPicture")->LocalScale().x, 0);
}
