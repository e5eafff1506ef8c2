// Settings of our own beside the saved progress: kept in the preferences store under keys of
// their own (never among the saved progress's keys), read and written where they are used. Each
// is a whole number in a range; a missing value, one of the other type or one out of its range
// reads as the setting's default.
#pragma once
#include <span>

namespace feel_settings {

struct Setting {
  const char* key;
  int defaultValue;
  int lowest;
  int highest;
};

// The settings, one row each: X(name, key, default, lowest, highest). The constants below, the
// list of them (and so the state dump) and every read and write are made from these rows, so a
// new setting is one row; its key must be of its own (a test holds them apart from the saved
// progress's keys and from each other).
#define ARENA_FEEL_SETTINGS(X)                                                                            \
  /* whether the view shakes when the ship is hit or destroyed; on until switched off */                  \
  X(kDamageShake, "DamageShakeSetting", 1, 0, 1)                                                          \
  /* volumes in tenths: 0 silent to 10 full */                                                            \
  X(kMusicVolume, "MusicVolumeSetting", 10, 0, 10)                                                        \
  X(kEffectsVolume, "EffectsVolumeSetting", 10, 0, 10)                                                    \
  /* a pulse on a hit and a longer one when the ship is destroyed, where the device can vibrate */        \
  X(kVibration, "VibrationSetting", 1, 0, 1)                                                              \
  /* the sticks swapped: the right thumb moves, the left aims and fires; the round's buttons move left */ \
  X(kLeftHanded, "LeftHandedSetting", 0, 0, 1)                                                            \
  /* no red edge flash, no shake, and blasts drawn dimmer */                                              \
  X(kFewerFlashes, "FewerFlashesSetting", 0, 0, 1)                                                        \
  /* the once-only hints: the first career round's controls, the first endless round's Space key */       \
  X(kCareerHintShown, "CareerHintShownSetting", 0, 0, 1)                                                  \
  X(kEndlessHintShown, "EndlessHintShownSetting", 0, 0, 1)

#define ARENA_FEEL_SETTING_CONSTANT(name, key, defaultValue, lowest, highest) \
  inline constexpr Setting name{key, defaultValue, lowest, highest};
ARENA_FEEL_SETTINGS(ARENA_FEEL_SETTING_CONSTANT)
#undef ARENA_FEEL_SETTING_CONSTANT

// Every setting, in the order of the rows (the state dump lists them so).
std::span<const Setting* const> All();

int Get(const Setting& s);
// A value outside the range is brought into it.
void Set(const Setting& s, int value);
inline bool On(const Setting& s) { return Get(s) != 0; }
inline void SetOn(const Setting& s, bool on) { Set(s, on ? 1 : 0); }

inline bool DamageShake() { return On(kDamageShake); }
inline void SetDamageShake(bool on) { SetOn(kDamageShake, on); }

// The view shakes only while the shake switch is on and fewer flashes is off.
bool ShakeWanted();
// The sticks are mirrored: left-handed, and the stick scheme in use.
bool SticksMirrored();
// How bright a blast's light may be drawn: 1, or less with fewer flashes.
inline constexpr float kDimmedFlash = 0.45f;
float FlashCap();

// Hands the two volumes to the sound layer (at start-up, and after either changes).
void ApplyVolumes();

}  // namespace feel_settings
