// Saved progress as play can leave it: after a load, every saved variable is brought within what
// the game can reach (whole levels from 1, a kill target the levels won so far can leave, finite
// money, records and counts that are not negative, the flags' own values, upgrade levels 1 to 5 with the price of
// their level, one owned cursor in use). A value out of bounds is logged, taken as its nearest
// sound value (or its default where it has none) and written back, so it is said once.
#pragma once

namespace saved_bounds {

// Far beyond any real career, low enough that every sum the game makes with them stays exact
// enough and finite.
inline constexpr float kMaxLevel = 1e6f;
inline constexpr float kMaxMoney = 1e12f;
inline constexpr float kMaxCount = 1e9f;  // a record, lifetime kills

// Checks and mends the variables just loaded from the store.
void Apply();

}  // namespace saved_bounds
