/*
 * Saves first in each update, then, in endless rounds only, refreshes the score lines and lifts
 * the record to a higher score. Because of that order, a record set in this frame is stored by the
 * next save and appears in its text line a frame later.
 */
#include "round/ScoresScript.h"

#include "platform/Format.h"
#include "platform/SceneObject.h"
#include "state/SavedKeys.h"
#include "state/StartSceneCanvasStatics.h"

void ScoresScript::Start() { newScoreTextObject->SetActive(false); }

void ScoresScript::SaveKeys() {
  // Money, the two counts and the lifetime kills; the record only in an endless round.
  saved_keys::StoreWrittenBy(SavedBy::kScoresScript);
  if (StartSceneCanvasStatics::EndlessModeIsOn) saved_keys::StoreWrittenBy(SavedBy::kScoresScriptInEndless);
}

void ScoresScript::Update() {
  SaveKeys();
  if (!StartSceneCanvasStatics::EndlessModeIsOn) return;
  scoreText->text = scoreN0_.Of(ScoresScriptStatics::scoreFloat, [](float v) { return FormatN0(v); });
  lostPanelScoreText->text =
      scoreLine_.Of(ScoresScriptStatics::scoreFloat, [](float v) { return "    Your Score: " + FormatGeneral(v); });
  lostPanelHighScoreText->text = highScoreLine_.Of(ScoresScriptStatics::highScoreFloat,
                                                   [](float v) { return "    High Score: " + FormatGeneral(v); });
  // Equalling the record does not count. The mark, hidden in Start, stays on for the rest of the
  // round.
  if (ScoresScriptStatics::scoreFloat > ScoresScriptStatics::highScoreFloat) {
    ScoresScriptStatics::highScoreFloat = ScoresScriptStatics::scoreFloat;
    newScoreTextObject->SetActive(true);
  }
}
