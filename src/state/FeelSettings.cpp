#include "state/FeelSettings.h"

#include "platform/Prefs.h"

namespace feel_settings {

bool DamageShake() { return PlayerPrefs::GetInt(kDamageShakeKey, 1) != 0; }
void SetDamageShake(bool on) { PlayerPrefs::SetInt(kDamageShakeKey, on ? 1 : 0); }

}  // namespace feel_settings
