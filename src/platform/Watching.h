// Watching a kept round again from a panel. The panels only ask; the program answers after the
// frame (it plays the round as its own replay would, then brings the player back where they
// asked). What the panels may offer is told to them here, by the program as it keeps rounds and,
// in a replay, by the recording itself, so that a replayed panel offers what it offered then.
#pragma once
#include <map>
#include <string>

#include "platform/Build.h"

namespace watching {

// A program in a window (or headless) can play a replay beside itself and come back; a web page
// runs one program and cannot, so there the panels offer no watching at all.
inline constexpr bool kOffered = !build::kWebPage;

// The round just played, as the lost and won panels offer it.
inline constexpr char kLastRound[] = "last";
// The best endless round of each difficulty, easiest first, by the names they are kept under.
inline constexpr const char* kBestRounds[] = {"endless-easy", "endless-medium", "endless-hard", "endless-extreme"};

// What is known of each round on offer, by name ("last", "endless-hard", ...): kReady, or the one
// line that says why it cannot be watched. A name that is not there has no round kept.
inline constexpr char kReady[] = "ready";
std::map<std::string, std::string>& Offers();
// "" when nothing is kept under that name.
const std::string& OfferOf(const std::string& name);

// A panel asks to watch the round kept under `name`; the program takes the ask after the frame.
void Ask(const std::string& name);
// The ask of this frame (the last one, if there were several), or "", and forgets it.
std::string TakeAsk();

}  // namespace watching
