// The settings of our own in the preferences store: each falls back to its default when its key
// is missing, holds the other type or holds a value out of its range; writes are kept within the
// range; none of them is one of the saved progress's keys.
#include <gtest/gtest.h>

#include <cstring>

#include "../support/GameFixture.h"
#include "state/FeelSettings.h"

namespace {

using namespace feel_settings;

class FeelSettingsTest : public GameFixture {};

TEST_F(FeelSettingsTest, AMissingOrDamagedValueReadsAsTheDefault) {
  for (const Setting* s : All()) {
    SCOPED_TRACE(s->key);
    EXPECT_EQ(feel_settings::Get(*s), s->defaultValue) << "missing";
    // A stored value of each kind: in range it stands, anything else reads as the default.
    const struct {
      const char* what;
      void (*store)(const char* key, int lowest, int highest);
      bool stands;
    } rows[] = {
        {"lowest", [](const char* k, int lo, int) { PlayerPrefs::SetInt(k, lo); }, true},
        {"highest", [](const char* k, int, int hi) { PlayerPrefs::SetInt(k, hi); }, true},
        {"below", [](const char* k, int lo, int) { PlayerPrefs::SetInt(k, lo - 1); }, false},
        {"above", [](const char* k, int, int hi) { PlayerPrefs::SetInt(k, hi + 1); }, false},
        {"huge", [](const char* k, int, int) { PlayerPrefs::SetInt(k, 2147483647); }, false},
        {"a float", [](const char* k, int lo, int) { PlayerPrefs::SetFloat(k, static_cast<float>(lo)); }, false},
    };
    for (const auto& r : rows) {
      SCOPED_TRACE(r.what);
      r.store(s->key, s->lowest, s->highest);
      if (r.stands) EXPECT_EQ(feel_settings::Get(*s), PlayerPrefs::GetInt(s->key, -99));
      else EXPECT_EQ(feel_settings::Get(*s), s->defaultValue);
    }
  }
}

TEST_F(FeelSettingsTest, WritesAreKeptWithinTheRangeAndTheKeysAreOurOwn) {
  Set(kMusicVolume, 14);
  EXPECT_EQ(PlayerPrefs::GetInt(kMusicVolume.key, -1), 10);
  Set(kEffectsVolume, -3);
  EXPECT_EQ(PlayerPrefs::GetInt(kEffectsVolume.key, -1), 0);
  SetOn(kLeftHanded, true);
  EXPECT_TRUE(On(kLeftHanded));
  for (const Setting* s : All()) {
    for (const SavedKey& k : saved_keys::All()) EXPECT_STRNE(s->key, k.key);
    for (const Setting* other : All()) {
      if (other != s) {
        EXPECT_STRNE(s->key, other->key);
      }
    }
  }
  EXPECT_EQ(saved_keys::All().size(), 69u);
}

TEST_F(FeelSettingsTest, FewerFlashesStillsTheViewAndDimsBlastsWhateverTheShakeSwitchSays) {
  const struct {
    bool shake, fewer, shakes;
    float cap;
  } rows[] = {{true, false, true, 1},
              {false, false, false, 1},
              {true, true, false, kDimmedFlash},
              {false, true, false, kDimmedFlash}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.shake << r.fewer);
    SetDamageShake(r.shake);
    SetOn(kFewerFlashes, r.fewer);
    EXPECT_EQ(ShakeWanted(), r.shakes);
    EXPECT_EQ(FlashCap(), r.cap);
    EXPECT_EQ(DamageShake(), r.shake) << "the shake switch keeps its own value";
  }
  EXPECT_LT(kDimmedFlash, 1.f);
}

}  // namespace
