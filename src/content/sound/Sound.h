// The game's sound clips, synthesized on first use: effects and a looping music track.
#pragma once
#include <string>
#include <vector>

#include "platform/Assets.h"

// Registers "shot", "enemy_shot", "kill", "player_damage", "suicide_blast", "medkit",
// "button_click", "purchase", "power_up", "ship_explosion", "round_lost", "fanfare" and "music".
void RegisterSounds();

// The registered names, in a stable order.
const std::vector<std::string>& SoundNames();

// Builds a clip afresh (the registry caches; this does not). Empty for an unknown name.
SoundClip MakeSound(const std::string& name);

// The music loop's shape: a whole number of bars at a fixed tempo.
namespace music_layout {
inline constexpr int kBars = 16;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kSamplesPerSixteenth = 6615;  // 100 beats per minute at 44100 Hz
inline constexpr int kSamplesPerBar = kSamplesPerSixteenth * 16;
}  // namespace music_layout
