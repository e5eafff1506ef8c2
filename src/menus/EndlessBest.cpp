/*
 * Rewrites the label from the shared high score on each update; zero selects the hint.
 */
#include "menus/EndlessBest.h"

#include "platform/Format.h"
#include "state/ScoresScriptStatics.h"

void EndlessBest::Update() {
  if (!line) return;
  const float best = ScoresScriptStatics::highScoreFloat;
  line->text = best > 0 ? "Best : " + FormatGeneral(best) : hint;
}
