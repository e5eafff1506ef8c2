// The round's moments on the real career scene: a hit shakes the view (within its cap, and only
// while the switch in the options is on) and flashes its edges red; the ship's death leaves an
// explosion and a low tone behind the lost panel; a passed level plays a fanfare.
#include "../menus/menu_fixture.h"
#include "content/RoundTemplates.h"
#include "menus/OptionsScript.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "round/HealthScript.h"
#include "round/RoundMoments.h"
#include "state/FeelSettings.h"
#include "state/HealthScriptStatics.h"
#include "state/PlayerScriptStatics.h"

namespace {
using Health = HealthScriptStatics;

// Drives real scenes through MenuFixture: a test enters a scene, changes the static game state or
// clicks a button, steps frames, then reads the result from scene components, the camera offset
// and the sound play counts. Effects start in a stepped frame and fade with game time, so a test
// checks them right after the step and again after running the clock on. State left by one pass
// would spoil the next, so the table test restarts at the end of each row.
class MomentsTest : public MenuFixture {
 protected:
  ScreenShake* Shake() { return On<ScreenShake>("RoundMoments"); }
  float FlashAlpha() { return On<SpriteRenderer>("HitFlash")->color.a; }
};

TEST_F(MomentsTest, AHitShakesTheViewWithinItsCapAndFlashesItsEdgesOnlyWhileTheSwitchIsOn) {
  const struct {
    bool shakeOn;
    float damage;
  } rows[] = {{true, 2}, {true, 10}, {true, 1000}, {false, 10}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.shakeOn << " " << r.damage);
    feel_settings::SetDamageShake(r.shakeOn);
    Enter("Level01");
    // Floats near a million are 0.0625 apart, so taking off 2, 10 or 1000 below is exact and the
    // hit has the size the row names.
    Health::currentHelth = 1e6f;  // a hit of any size leaves the ship alive
    Step();
    Steps(30);  // the jump from full health to this is a heal, not a hit
    // The baseline must be still, or a shake left from entering the scene would pass for the hit's
    // own.
    ASSERT_EQ(Shake()->Strength(), 0);
    Health::currentHelth -= r.damage;
    Step();
    if (r.shakeOn) {
      EXPECT_GT(Shake()->Strength(), 0);
      EXPECT_LE(Shake()->Strength(), ScreenShake::kMaxStrength);
      EXPECT_GT(Camera::shake.Magnitude(), 0);
    } else {
      EXPECT_EQ(Shake()->Strength(), 0);
      EXPECT_EQ(Camera::shake.Magnitude(), 0);
    }
    // Checked outside the branch: the switch governs the shake alone, and the red edges light up
    // in the row where it is off too.
    EXPECT_GT(FlashAlpha(), 0.3f);
    EXPECT_EQ(CountNamed("ShipExplosion"), 0u);
    RunUntil(Time::time + 0.5);
    EXPECT_EQ(Shake()->Strength(), 0);
    EXPECT_EQ(Camera::shake.Magnitude(), 0);
    EXPECT_EQ(FlashAlpha(), 0);
    Restart();
  }
  // Small hits are told apart by strength, while 1000 lands exactly on the cap.
  EXPECT_LT(HitShakeStrength(2), HitShakeStrength(10));
  EXPECT_EQ(HitShakeStrength(1000), ScreenShake::kMaxStrength);
}

TEST_F(MomentsTest, TheShipsDeathLeavesAnExplosionAndALowToneBehindTheLostPanelAndAContinueBringsItBack) {
  Enter("Level01");
  // Taken before the loss, so the explosion is compared with where the ship stood while it was
  // alive.
  const Vec3 at = Any("Player")->Position();
  Lose();
  EXPECT_TRUE(Shown("LostPanel")) << "in the frame the health ran out";
  EXPECT_EQ(CountNamed("ShipExplosion"), 1u);
  EXPECT_EQ(Any("ShipExplosion")->Position().x, at.x);
  EXPECT_EQ(Any("ShipExplosion")->GetComponent<ParticleEffect>()->plays, 1);
  EXPECT_FALSE(Shown("PlayerRotation"));
  EXPECT_EQ(Audio::PlayCount("ship_explosion"), 1);
  EXPECT_FLOAT_EQ(Shake()->Strength(), ScreenShake::kMaxStrength);
  // The low tone waits for kLostToneDelay: none in the frame of the death, one just 0.05 s past
  // the delay.
  EXPECT_EQ(Audio::PlayCount("round_lost"), 0);
  RunUntil(Time::time + RoundMoments::kLostToneDelay + 0.05);
  EXPECT_EQ(Audio::PlayCount("round_lost"), 1);
  EXPECT_EQ(CountNamed("ShipExplosion"), 1u) << "still playing behind the panel";
  RunUntil(Time::time + 2);
  EXPECT_EQ(CountNamed("ShipExplosion"), 0u);
  EXPECT_EQ(Audio::PlayCount("ship_explosion"), 1) << "once per death";

  // The continue is called on the script itself, with no click on the panel. The frames after it
  // show that the ship's return sets off no second explosion sound and that a continue is not
  // taken for a win.
  On<HealthScript>("HealthManager")->AfterAdPanelButton();
  Step();
  EXPECT_TRUE(Shown("PlayerRotation"));
  Steps(3);
  EXPECT_EQ(Audio::PlayCount("ship_explosion"), 1);
  EXPECT_EQ(Audio::PlayCount("fanfare"), 0);
}

TEST_F(MomentsTest, APassedLevelPlaysOneFanfare) {
  Enter("Level01");
  EXPECT_EQ(Audio::PlayCount("fanfare"), 0);
  Win();
  EXPECT_EQ(Audio::PlayCount("fanfare"), 1);
  // Thirty more frames on the passed level would expose a fanfare started anew in each frame.
  Steps(30);
  EXPECT_EQ(Audio::PlayCount("fanfare"), 1);
  EXPECT_EQ(Audio::PlayCount("round_lost"), 0);
}

TEST_F(MomentsTest, TheOptionsSwitchTurnsTheShakeOffAndOnAndIsSavedAsOurOwnSetting) {
  Enter("Start Scene");
  EXPECT_TRUE(feel_settings::DamageShake()) << "on for a new player";
  ASSERT_TRUE(Click("SoundPageButton"));
  // The setting starts on, so three clicks give off, on, off. The third shows that the button
  // still toggles after a full round trip.
  for (bool after : {false, true, false}) {
    ASSERT_TRUE(Click("ScreenShakeButton"));
    Step();
    EXPECT_EQ(feel_settings::DamageShake(), after);
    // The default of -1 tells a key that was never written from a saved 0.
    EXPECT_EQ(PlayerPrefs::GetInt(feel_settings::kDamageShake.key, -1), after ? 1 : 0);
    EXPECT_EQ(Any("OptionsManager")->GetComponent<OptionsScript>()->screenShakeText->text,
              OptionsScript::ScreenShakeCaption(after));
  }
  // The keys are C strings, so their characters are compared, not their pointers. The setting's
  // key must differ from each one in the list.
  for (const SavedKey& k : saved_keys::All()) EXPECT_STRNE(k.key, feel_settings::kDamageShake.key);
}

TEST_F(MomentsTest, EffectsDrawUnderTheShipAndEverythingOfTheWorldUnderTheHud) {
  Enter("Level01");
  const int ship = Any("PlayerRotation")->GetComponent<SpriteRenderer>()->order;
  for (const Template& t : {ExplosionTemplate(), DamageTemplate(), SmallDamageTemplate(), SuisideExplosionTemplate(),
                            ShipExplosionTemplate(), PlayerShotTemplate()}) {
    SceneObject* o = scene().Instantiate(t);
    SCOPED_TRACE(o->Name());
    // Looks at the root and its first child. A childless object is listed twice, which keeps
    // front() off an empty list.
    for (auto* part : {o, o->Children().empty() ? o : o->Children().front()}) {
      if (auto* s = part->GetComponent<SpriteRenderer>()) {
        EXPECT_LT(s->order, ship);
      }
      EXPECT_EQ(Widget::Of(*part), nullptr) << "world, so under every widget";
    }
    // Sparks carry a draw order of their own, apart from the sprite's, so they need their own
    // check.
    if (auto* sparks = o->GetComponent<ParticleEffect>()) {
      EXPECT_LT(sparks->order, ship);
    }
  }
  for (const char* name : {"Snowflake", "HitFlash", "ShipGlow"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(Any(name), nullptr);
    EXPECT_EQ(Widget::Of(*Any(name)), nullptr);
  }
  EXPECT_LT(Any("ShipGlow")->GetComponent<SpriteRenderer>()->order, ship);
}

}  // namespace
