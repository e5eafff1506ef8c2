/*
 * Reads and writes settings straight through PlayerPrefs with no copy kept here, so a change
 * counts from the next read. Get guards what is read and Set what is written; the combined rules
 * are built on Get. Volumes must also be pushed to the buses by ApplyVolumes.
 */
#include "state/FeelSettings.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Prefs.h"
#include "state/OptionsScriptStatics.h"

namespace feel_settings {

namespace {
#define ARENA_FEEL_SETTING_ADDRESS(name, key, defaultValue, lowest, highest) &(name),
constexpr const Setting* kAll[] = {ARENA_FEEL_SETTINGS(ARENA_FEEL_SETTING_ADDRESS)};
#undef ARENA_FEEL_SETTING_ADDRESS
}  // namespace

std::span<const Setting* const> All() { return kAll; }

int Get(const Setting& s) {
  // GetInt answers the default for a key that holds a float.
  const int v = PlayerPrefs::GetInt(s.key, s.defaultValue);
  // Falls back instead of clamping: a stored volume of -3 reads as 10, not 0.
  return v < s.lowest || v > s.highest ? s.defaultValue : v;
}

void Set(const Setting& s, int value) { PlayerPrefs::SetInt(s.key, std::clamp(value, s.lowest, s.highest)); }

bool ShakeWanted() { return DamageShake() && !On(kFewerFlashes); }

bool SticksMirrored() { return OptionsScriptStatics::AnalogControls == 1 && On(kLeftHanded); }

float FlashCap() { return On(kFewerFlashes) ? kDimmedFlash : 1.f; }

void ApplyVolumes() {
  Audio::SetBusVolume(SoundBus::Music, static_cast<float>(Get(kMusicVolume)) / 10.f);
  Audio::SetBusVolume(SoundBus::Effects, static_cast<float>(Get(kEffectsVolume)) / 10.f);
}

}  // namespace feel_settings
