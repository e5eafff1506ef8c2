// The game's version: printed by --version, shown on the About page and written into every
// recorded round, which only plays back in the build that recorded it.
#pragma once

inline constexpr char kArenaVersion[] = "1.5.0";
