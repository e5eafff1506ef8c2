/*
 * Builds the health and kill texts and refreshes them in LateUpdate from values owned elsewhere;
 * HealthReadout needs both of its pointers set.
 */
#include "round/RoundReadouts.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/Math.h"
#include "state/LevelsScriptStatics.h"

// Health of 13.2 out of 20 reads "14 / 20", and negative health reads as 0.
std::string HealthNumberText(float current, float full) {
  // A whisker under a whole number (14 - 1e-6 after a few hits) reads as that number.
  const float shown = current > 0 ? std::ceil(current - 1e-3f) : 0;
  return FormatN0(shown) + " / " + FormatN0(full);
}

// 24 of 20 gives 0.2, and 40 or more gives 1. A full health of 0 returns 0 instead of dividing by
// it.
float OverFullShare(float current, float full) { return full > 0 ? mathf::Clamp01((current - full) / full) : 0; }

void HealthReadout::LateUpdate() {
  if (number) number->text = HealthNumberText(*current, *full);
  if (shadow && number) shadow->text = number->text;
  if (overFill) overFill->fillAmount = OverFullShare(*current, *full);
}

std::string KillCountText(float kills, float target) { return FormatGeneral(kills) + " / " + FormatGeneral(target); }

void KillCounter::LateUpdate() {
  if (text)
    text->text = KillCountText(LevelsScriptStatics::killsNumPerGame, LevelsScriptStatics::wantedKilledEnemiesNum);
}
