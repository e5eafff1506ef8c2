/*
 * Reads the saved statistics once in Start and writes them into the labels on each update. A label
 * that is not set is skipped.
 */
#include "menus/StatsPanel.h"

#include "platform/Format.h"
#include "state/SavedKeys.h"
#include "state/ScoresScriptStatics.h"

void StatsPanel::Start() {
  highScoreFloat = saved_keys::Stored<ScoresScriptStatics::highScoreFloat>();
  killsFloat = saved_keys::Stored<ScoresScriptStatics::totalKillsNumber>();
  // Load's result is not used here: the value goes into the static named as template argument,
  // which Update reads.
  saved_keys::Load<StatsPanelStatics::gamesPlayed>();
  saved_keys::Load<StatsPanelStatics::totalLostsInt>();
}

void StatsPanel::Update() {
  if (highScoreText) highScoreText->text = "High Score: " + FormatGeneral(highScoreFloat);
  if (totalKillsText) totalKillsText->text = "Enemies Killed: " + FormatGeneral(killsFloat);
  if (totalGamesPlayedText)
    totalGamesPlayedText->text = "Games Played: " + std::to_string(StatsPanelStatics::gamesPlayed);
  if (totalLostsText) totalLostsText->text = "Total Losts: " + std::to_string(StatsPanelStatics::totalLostsInt);
}
