#include "round/LevelsScript.h"

#include "platform/Format.h"
#include "platform/Prefs.h"
#include "platform/SceneObject.h"
#include "state/GameManagerStatics.h"
#include "state/HealthScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {

void SetText(TextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

void SetFill(Image* image, float fraction) {
  if (image) image->fillAmount = fraction;
}

void General(double value, std::string& text) { text = FormatGeneral(static_cast<float>(value)); }

// A money line: the prefix and the compact amount; an amount with no text (not a number) keeps
// the last one shown, the bare prefix before any.
auto AmountLine(const char* prefix) {
  return [prefix](double amount, std::string& text) {
    if (auto shown = FormatAmount(amount))
      text = prefix + *shown;
    else if (text.empty())
      text = prefix;
  };
}

void Harden(float& rate, float& firstDelay, float step, float floor) {
  const float lowered = rate - step;
  rate = lowered < floor ? floor : lowered;
  firstDelay = rate;
}

}  // namespace

float LevelsScript::WinBonus(float health, float level) { return (health > 0 ? health : 0.f) * level; }

void LevelsScript::HardenCareerSpawner() {
  using G = GameManagerStatics;
  Harden(G::runningEnemyRate, G::runningEnemyTime, 0.01f, 0.4f);
  Harden(G::shootingEnemyRate, G::shootingEnemyTime, 0.1f, 1.f);
  Harden(G::firirngEnemyRate, G::firingEnemyTime, 0.2f, 2.f);
  Harden(G::suisideEnemyRate, G::suisideEnemyTime, 0.3f, 3.f);
}

void LevelsScript::ShowLevelNumbers() {
  SetText(currentLevelText, FormatGeneral(currentLevelFloat));
  SetText(nextLevelText, FormatGeneral(nextLevelFloat));
  levelNumbersShown_ = true;
}

void LevelsScript::Start() {
  enemiesEarnedMoneyPerGame = 0;
  if (StartSceneCanvasStatics::CareerModeIsOn) ShowLevelNumbers();
}

void LevelsScript::Update() {
  LostPanelEarnedMoneyText();
  if (StartSceneCanvasStatics::CareerModeIsOn) {
    // The career spawner raises the mode flag before its own first frame, which may come after
    // ours; the numbers are then shown here, still before anything is drawn.
    if (!levelNumbersShown_) ShowLevelNumbers();
    SetFill(LevelFill, killsNumPerGame / wantedKilledEnemiesNum);
    LostPanel();
    WonPanelMoneyAmountText();
    WonPanelEarnedMoneyText();
    if (wantedKilledEnemiesNum <= killsNumPerGame) {
      SetText(passedLevelText, "Level " + FormatGeneral(currentLevelFloat) + " Passed");
      if (levelSlider) levelSlider->SetActive(false);
      killsNumPerGame = 0;
      wantedKilledEnemiesNum += 3;
      ShowLevelNumbers();
      const float bonus = WinBonus(HealthScriptStatics::currentHelth, currentLevelFloat);
      earnedMoneyPerGame = enemiesEarnedMoneyPerGame + bonus;
      MoneyScriptStatics::MoneyAmount += bonus;
      HardenCareerSpawner();
    }
  }
  PlayerPrefs::SetFloat("currentLevelFloatSave", currentLevelFloat);
  PlayerPrefs::SetFloat("nextLevelFloatSave", nextLevelFloat);
  PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", wantedKilledEnemiesNum);
}

void LevelsScript::LostPanel() {
  lostCurrentLevel_.Show(lostCurrentLeveltext, currentLevelFloat, General);
  lostNextLevel_.Show(lostNextLeveltext, nextLevelFloat, General);
  lostPercentage_.Show(lostLevelPercentageText, killsNumPerGame * 100 / wantedKilledEnemiesNum,
                       [](double percent, std::string& text) { text = FormatN0(percent) + "%"; });
  SetFill(lostLevelFillImage, killsNumPerGame / wantedKilledEnemiesNum);
}

void LevelsScript::WonPanelMoneyAmountText() {
  wonMoneyAmount_.Show(wonMoneyAmountText, MoneyScriptStatics::MoneyAmount, AmountLine("Your Money : "));
}

void LevelsScript::WonPanelEarnedMoneyText() {
  wonEarnedMoney_.Show(wonEarnedMoneyText, earnedMoneyPerGame, AmountLine("+"));
}

void LevelsScript::LostPanelEarnedMoneyText() {
  lostEarnedMoney_.Show(lostEarnedMoneyText, enemiesEarnedMoneyPerGame, AmountLine("+"));
}
