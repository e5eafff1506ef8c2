#include "menus/StatsPanel.h"

#include "platform/Format.h"
#include "platform/Prefs.h"

void StatsPanel::Start() {
  highScoreFloat = PlayerPrefs::GetFloat("highScore", 0);
  killsFloat = PlayerPrefs::GetFloat("KillsNumber", 0);
  StatsPanelStatics::gamesPlayed = PlayerPrefs::GetInt("PlayedGames", 0);
  StatsPanelStatics::totalLostsInt = PlayerPrefs::GetInt("TotalLosts", 0);
}

void StatsPanel::Update() {
  if (highScoreText) highScoreText->text = "High Score: " + FormatGeneral(highScoreFloat);
  if (totalKillsText) totalKillsText->text = "Enemies Killed: " + FormatGeneral(killsFloat);
  if (totalGamesPlayedText)
    totalGamesPlayedText->text = "Games Played: " + std::to_string(StatsPanelStatics::gamesPlayed);
  if (totalLostsText) totalLostsText->text = "Total Losts: " + std::to_string(StatsPanelStatics::totalLostsInt);
}
