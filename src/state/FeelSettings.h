// Settings of our own beside the saved progress: kept in the preferences store under keys of
// their own, read and written where they are used.
#pragma once

namespace feel_settings {

inline constexpr const char* kDamageShakeKey = "DamageShakeSetting";
// Whether the view shakes when the ship is hit or destroyed; on until switched off.
bool DamageShake();
void SetDamageShake(bool on);

}  // namespace feel_settings
