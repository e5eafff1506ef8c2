#include "round/ScoresScript.h"

#include "platform/Format.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "state/MoneyScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/StatsPanelStatics.h"

void ScoresScript::Start() { newScoreTextObject->SetActive(false); }

void ScoresScript::SaveKeys() {
  PlayerPrefs::SetFloat("MoneyAmountSave", MoneyScriptStatics::MoneyAmount);
  PlayerPrefs::SetInt("PlayedGames", StatsPanelStatics::gamesPlayed);
  PlayerPrefs::SetInt("TotalLosts", StatsPanelStatics::totalLostsInt);
  // Lifetime kills are saved in both modes, so career kills survive the menu's reload of the key.
  PlayerPrefs::SetFloat("KillsNumber", ScoresScriptStatics::totalKillsNumber);
  if (StartSceneCanvasStatics::EndlessModeIsOn) PlayerPrefs::SetFloat("highScore", ScoresScriptStatics::highScoreFloat);
}

void ScoresScript::Update() {
  SaveKeys();
  if (!StartSceneCanvasStatics::EndlessModeIsOn) return;
  scoreText->text = scoreN0_.Of(ScoresScriptStatics::scoreFloat, [](float v) { return FormatN0(v); });
  lostPanelScoreText->text =
      scoreLine_.Of(ScoresScriptStatics::scoreFloat, [](float v) { return "    Your Score: " + FormatGeneral(v); });
  lostPanelHighScoreText->text = highScoreLine_.Of(ScoresScriptStatics::highScoreFloat,
                                                   [](float v) { return "    High Score: " + FormatGeneral(v); });
  if (ScoresScriptStatics::scoreFloat > ScoresScriptStatics::highScoreFloat) {
    ScoresScriptStatics::highScoreFloat = ScoresScriptStatics::scoreFloat;
    newScoreTextObject->SetActive(true);
  }
}
