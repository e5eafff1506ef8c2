#include "menus/StatsPanel.h"

#include "platform/Format.h"
#include "platform/Prefs.h"

void StatsPanel::Start() {
  highScoreFloat = PlayerPrefs::GetFloat("highScore", 0);
  killsFloat = PlayerPrefs::GetFloat("KillsNumber", 0);
  gamesPlayed = PlayerPrefs::GetInt("PlayedGames", 0);
  totalLostsInt = PlayerPrefs::GetInt("TotalLosts", 0);
}

void StatsPanel::Update() {
  if (highScoreText) highScoreText->text = "High Score: " + FormatGeneral(highScoreFloat);
  if (totalKillsText) totalKillsText->text = "Enemies Killed: " + FormatGeneral(killsFloat);
  if (totalGamesPlayedText) totalGamesPlayedText->text = "Games Played: " + std::to_string(gamesPlayed);
  if (totalLostsText) totalLostsText->text = "Total Losts: " + std::to_string(totalLostsInt);
}
