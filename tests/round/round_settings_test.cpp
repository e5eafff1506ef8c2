// The settings of our own in a real round: vibration on a hit and on the ship's destruction where
// something can vibrate, fewer flashes (no edge flash, no shake, dimmer blasts), the left-handed
// sticks with the round's buttons and corners mirrored, and a new save's once-only hints.
#include "../menus/menu_fixture.h"
#include "content/RoundTemplates.h"
#include "platform/Camera.h"
#include "platform/Haptics.h"
#include "play/PlayerScript.h"
#include "round/FirstRoundHint.h"
#include "round/RoundMoments.h"
#include "state/FeelSettings.h"
#include "state/OptionsScriptStatics.h"

namespace {

using namespace feel_settings;
using Health = HealthScriptStatics;

class RoundSettingsTest : public MenuFixture {
 protected:
  int Pulses(const char* name) {
    auto it = Haptics::PulseCounts().find(name);
    return it == Haptics::PulseCounts().end() ? 0 : it->second;
  }
  // One hit that leaves the ship alive, then the ship's destruction.
  void HitThenDestroy() {
    Health::currentHelth = 1e6f;
    Steps(30);
    Health::currentHelth -= 10;
    Step();
  }
  float X(const std::string& name) { return Any(name)->Position().x - Camera::position.x; }
};

TEST_F(RoundSettingsTest, AHitAndTheShipsDestructionVibrateAndFlashAsTheSettingsSay) {
  const struct {
    bool device, vibration, fewer;
  } rows[] = {{true, true, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "device " << r.device << " vibration " << r.vibration << " fewer " << r.fewer);
    if (r.device) Haptics::SetDevice(Haptics::CountingDevice());
    feel_settings::SetOn(kVibration, r.vibration);
    feel_settings::SetOn(kFewerFlashes, r.fewer);
    Enter("Level01");
    HitThenDestroy();
    const bool felt = r.device && r.vibration;
    EXPECT_EQ(Pulses("hit"), felt ? 1 : 0);
    EXPECT_EQ(Pulses("destroyed"), 0);
    EXPECT_EQ(On<SpriteRenderer>("HitFlash")->color.a > 0, !r.fewer) << "the red edge flash";
    EXPECT_EQ(On<ScreenShake>("RoundMoments")->Strength() > 0, !r.fewer) << "the shake";
    Health::currentHelth = 0;
    Step();
    EXPECT_EQ(Pulses("destroyed"), felt ? 1 : 0);
    EXPECT_EQ(Pulses("hit"), felt ? 1 : 0) << "the destruction is its own, longer pulse";
    EXPECT_EQ(Camera::shake.Magnitude() > 0, !r.fewer);
    Steps(10);
    EXPECT_EQ(Pulses("destroyed"), felt ? 1 : 0) << "once per destruction";
    Restart();
  }
  EXPECT_LT(RoundMoments::kHitPulseMs, RoundMoments::kDestroyedPulseMs);
}

TEST_F(RoundSettingsTest, FewerFlashesDimsTheLightOfEveryBlast) {
  float alpha[2][3];
  for (bool fewer : {false, true}) {
    feel_settings::SetOn(kFewerFlashes, fewer);
    Enter("Level01");
    int i = 0;
    for (const Template& t : {ExplosionTemplate(), SuisideExplosionTemplate(), ShipExplosionTemplate()}) {
      SceneObject* o = scene().Instantiate(t);
      Step();
      alpha[fewer][i++] = o->GetComponent<SpriteRenderer>()->color.a;
    }
    Restart();
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(alpha[0][i], 0.5f);
    EXPECT_NEAR(alpha[1][i], alpha[0][i] * kDimmedFlash, 1e-4);
  }
  // The ship's own explosion, sparks included.
  feel_settings::SetOn(kFewerFlashes, true);
  Enter("Level01");
  Lose();
  auto* sparks = Any("ShipExplosion")->GetComponent<ParticleEffect>();
  SceneObject* plain = scene().Instantiate(ShipExplosionTemplate());
  EXPECT_NEAR(sparks->startColor.a, plain->GetComponent<ParticleEffect>()->startColor.a * kDimmedFlash, 1e-4);
}

TEST_F(RoundSettingsTest, LeftHandedSticksSwapTheHalvesAndTheRoundsButtonsAndCorners) {
  const float half = static_cast<float>(Screen::width / 2);
  const float ppu = Camera::PixelsPerUnit();
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    PlayerPrefs::SetInt("AnalogControlsSave", 1);
    feel_settings::SetOn(kLeftHanded, left);
    Enter("Level01");
    SilenceSpawner();
    Place("Target", "RealEnemy", {0, 4});
    const float side = left ? -1.f : 1.f;
    // The aiming stick, its buttons and the pause button on the aiming thumb's side; the moving
    // stick and the health bar on the other; the money text in the pause button's corner.
    EXPECT_LT(X("OutSider1") * side, 0);
    EXPECT_GT(X("OutSider2") * side, 0);
    for (const char* b : {"ShieldButton", "RocketsButton", "FreezingButton", "PauseButton", "MoneyText"})
      EXPECT_GT(X(b) * side, 0) << b;
    EXPECT_LT(X("HealthBar") * side, 0);
    EXPECT_EQ(On<TextLabel>("MoneyText")->align, left ? TextAlign::Left : TextAlign::Right);

    auto* player = Any("Player")->GetComponent<PlayerScript>();
    // Which stick a finger takes, by where it lands: the middle column aims, for either hand.
    const struct {
      float x;
      bool moves;
    } rows[] = {{half - 1, !left}, {half, false}, {half + 1, left}, {180, !left}, {1100, left}};
    for (const auto& r : rows) {
      SCOPED_TRACE(r.x);
      player->direction1 = player->direction2 = {};
      Any("Player")->SetPosition({0, 0, 0});
      NoTouches();
      const Vec2 down{r.x, 200};
      TouchAt(0, TouchPhase::Began, down);
      Steps(2);
      const int shots = Audio::PlayCount("shot");

      do {  // a move is read by a physics step: moved again until a frame has one
        TouchAt(0, TouchPhase::Moved, {down.x, down.y + 3 * ppu});
        Step();
      } while (engine.StepsLastFrame() == 0);
      if (r.moves) {
        EXPECT_NEAR(player->direction1.y, 1, 1e-4);
        EXPECT_GT(Any("Player")->Position().y, 0);
        EXPECT_EQ(Audio::PlayCount("shot"), shots);
        EXPECT_NEAR((Any("Insider1")->Position() - Any("OutSider1")->Position()).y, 1, 1e-4) << "its knob moves";
      } else {
        EXPECT_NEAR(player->direction2.y, 1, 1e-4);
        EXPECT_NEAR(player->direction1.Magnitude(), 0, 1e-6);
        EXPECT_EQ(Audio::PlayCount("shot"), shots + 1);
        EXPECT_NEAR((Any("Insider2")->Position() - Any("OutSider2")->Position()).y, 1, 1e-4);
      }
      TouchAt(0, TouchPhase::Ended, {down.x, down.y + 3 * ppu});
      RunUntil(Time::time + 0.5);  // past the fire rate's wait
    }
    Restart();
  }
}

TEST_F(RoundSettingsTest, LeftHandedLeavesThePointerSchemeAsItIs) {
  feel_settings::SetOn(kLeftHanded, true);
  Enter("Level01");
  ASSERT_EQ(OptionsScriptStatics::AnalogControls, 0);
  EXPECT_GT(X("PauseButton"), 0);
  EXPECT_GT(X("ShieldButton"), 0);
  EXPECT_LT(X("HealthBar"), 0);
  EXPECT_EQ(On<TextLabel>("MoneyText")->align, TextAlign::Right);
}

TEST_F(RoundSettingsTest, TheFirstCareerRoundTellsItsSchemeOnceUntilTheFirstKillOrSixSeconds) {
  const struct {
    int scheme;
    bool leftHanded;
    const char* text;
  } schemes[] = {{0, false, "Hold to fly and fire"},
                 {1, false, "Left thumb moves, right thumb aims and fires"},
                 {1, true, "Right thumb moves, left thumb aims and fires"}};
  for (const auto& s : schemes) {
    SCOPED_TRACE(s.text);
    PlayerPrefs::SetInt("AnalogControlsSave", s.scheme);
    feel_settings::SetOn(kLeftHanded, s.leftHanded);
    Enter("Level01");
    SilenceSpawner();  // nothing ends the round early
    EXPECT_TRUE(Shown("FirstRoundHint"));
    EXPECT_EQ(Text("FirstRoundHintText"), s.text);
    EXPECT_TRUE(feel_settings::On(kCareerHintShown)) << "saved as shown at once";
    RunUntil(Time::time + FirstRoundHint::kSeconds - 0.5);
    EXPECT_TRUE(Shown("FirstRoundHint"));
    RunUntil(Time::time + 0.6);
    EXPECT_FALSE(Shown("FirstRoundHint")) << "gone after 6 s";
    Restart();
  }
  // Gone at the first kill; never again for the save.
  Enter("Level01");
  ASSERT_TRUE(Shown("FirstRoundHint"));
  LevelsScriptStatics::killsNumPerGame = 1;
  Step();
  EXPECT_FALSE(Shown("FirstRoundHint"));
  LevelsScriptStatics::killsNumPerGame = 0;
  Load("Level01");
  Steps(5);
  EXPECT_FALSE(Shown("FirstRoundHint"));
  // A save that has passed a level, or the keyboard scheme the career has no hint for, gets none.
  for (auto prepare : {+[] { PlayerPrefs::SetFloat("currentLevelFloatSave", 2); },
                       +[] { PlayerPrefs::SetInt("AnalogControlsSave", 3); }}) {
    Restart();
    prepare();
    Enter("Level01");
    EXPECT_FALSE(Shown("FirstRoundHint"));
    EXPECT_FALSE(feel_settings::On(kCareerHintShown)) << "kept for a round it can help";
  }
}

TEST_F(RoundSettingsTest, TheFirstEndlessRoundOnAKeyboardTellsOnceThatSpaceSwitchesToTheKeys) {
  Enter("EndlessMode");
  EXPECT_TRUE(Shown("FirstRoundHint"));
  EXPECT_EQ(Text("FirstRoundHintText"), FirstRoundHint::EndlessText());
  Input::State().keyPressed[static_cast<int>(Key::Space)] = true;
  StepPhysics();
  Step();
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 3);
  EXPECT_FALSE(Shown("FirstRoundHint")) << "done once Space is pressed";
  EXPECT_TRUE(feel_settings::On(kEndlessHintShown));
  Load("EndlessMode");
  Steps(3);
  EXPECT_FALSE(Shown("FirstRoundHint"));

  // A touch screen has no Space key to tell of.
  Restart();
  Screen::touch = true;
  Enter("EndlessMode");
  EXPECT_FALSE(Shown("FirstRoundHint"));
  EXPECT_FALSE(feel_settings::On(kEndlessHintShown));
  EXPECT_FALSE(feel_settings::On(kCareerHintShown)) << "the career's hint is its own";
}

}  // namespace
