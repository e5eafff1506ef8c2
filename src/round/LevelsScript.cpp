/*
 * Tracks a career level through shared static counters. Each career frame redraws the panel lines,
 * then compares the kills with the target; reaching it pays the bonus, raises the target and
 * hardens the spawner. The level number itself does not move at that point: wonLevelPending marks
 * the win, and the save step writes the numbers one higher until a button of the won panel really
 * raises them. Saving comes last in Update, so it already sees the changes a win made. Outside
 * career mode only the lost panel's money line and the saving run.
 */
#include "round/LevelsScript.h"

#include "platform/Format.h"
#include "platform/SceneObject.h"
#include "state/GameManagerStatics.h"
#include "state/HealthScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/SavedKeys.h"
#include "state/StartSceneCanvasStatics.h"

namespace {

void SetText(TextLabel* label, const std::string& text) {
  if (label) label->text = text;
}

void SetFill(Image* image, float fraction) {
  if (image) image->fillAmount = fraction;
}

// The prefix and the compact amount, kept in `lastAmount`; an amount with no text (not a number)
// keeps the last one.
void ShowAmountLine(TextLabel* label, NumberText<std::string>& line, std::string& lastAmount, float amount,
                    const char* prefix) {
  SetText(label, line.Of(amount, [&](float v) {
    if (auto text = FormatAmount(v)) lastAmount = *text;
    return prefix + lastAmount;
  }));
}

void Harden(float& rate, float& firstDelay, float step, float floor) {
  const float lowered = rate - step;
  rate = lowered < floor ? floor : lowered;
  firstDelay = rate;
}

}  // namespace

// Health 14 at level 5 pays 70. Health of -2 counts as 0, so a win in the frame the ship goes down
// never takes money away.
float LevelsScript::WinBonus(float health, float level) { return (health > 0 ? health : 0.f) * level; }

void LevelsScript::HardenCareerSpawner() {
  using G = GameManagerStatics;
  Harden(G::runningEnemyRate, G::runningEnemyTime, 0.01f, 0.4f);
  Harden(G::shootingEnemyRate, G::shootingEnemyTime, 0.1f, 1.f);
  Harden(G::firirngEnemyRate, G::firingEnemyTime, 0.2f, 2.f);
  Harden(G::suisideEnemyRate, G::suisideEnemyTime, 0.3f, 3.f);
}

void LevelsScript::ShowLevelNumbers() {
  SetText(currentLevelText, FormatGeneral(LevelsScriptStatics::currentLevelFloat));
  SetText(nextLevelText, FormatGeneral(LevelsScriptStatics::nextLevelFloat));
  levelNumbersShown_ = true;
}

// The flag is static and outlives the scene; left set, it would make the next round save its level
// one too high.
LevelsScript::~LevelsScript() { LevelsScriptStatics::wonLevelPending = false; }

void LevelsScript::SaveLevelKeys() {
  using L = LevelsScriptStatics;
  // A pending win is saved as the level it leaves for.
  const float level = L::currentLevelFloat + 1;
  for (const SavedKey& k : saved_keys::All()) {
    if (!(k.writers & SavedBy::kLevelsScript)) continue;
    // With level 5 just won, the current key gets 6 and the next key 7 while the counters still
    // hold the old numbers, so the passed level is on record even if the player quits at the won
    // panel.
    if (L::wonLevelPending && k.Mirrors(&L::currentLevelFloat)) saved_keys::Store(k, level);
    else if (L::wonLevelPending && k.Mirrors(&L::nextLevelFloat)) saved_keys::Store(k, level + 1);
    else saved_keys::Store(k);
  }
}

void LevelsScript::Start() {
  LevelsScriptStatics::enemiesEarnedMoneyPerGame = 0;
  if (StartSceneCanvasStatics::CareerModeIsOn) ShowLevelNumbers();
}

void LevelsScript::Update() {
  LostPanelEarnedMoneyText();
  if (StartSceneCanvasStatics::CareerModeIsOn) {
    // The career spawner raises the mode flag before its own first frame, which may come after
    // ours; the numbers are then shown here, still before anything is drawn.
    if (!levelNumbersShown_) ShowLevelNumbers();
    SetFill(LevelFill, LevelsScriptStatics::killsNumPerGame / LevelsScriptStatics::wantedKilledEnemiesNum);
    LostPanel();
    WonPanelMoneyAmountText();
    WonPanelEarnedMoneyText();
    // Zeroing the kills and raising the target make this branch run once per win: a target of 8 is
    // met at 8 kills, then the count is 0 against 11.
    if (LevelsScriptStatics::wantedKilledEnemiesNum <= LevelsScriptStatics::killsNumPerGame) {
      SetText(passedLevelText, "Level " + FormatGeneral(LevelsScriptStatics::currentLevelFloat) + " Passed");
      if (levelSlider) levelSlider->SetActive(false);
      LevelsScriptStatics::killsNumPerGame = 0;
      LevelsScriptStatics::wantedKilledEnemiesNum += 3;
      ShowLevelNumbers();
      // Uses the number of the level just passed, which is still unraised here. The won panel's
      // lines were filled earlier in this Update, so they show the bonus from the next frame on.
      const float bonus = WinBonus(HealthScriptStatics::currentHelth, LevelsScriptStatics::currentLevelFloat);
      LevelsScriptStatics::earnedMoneyPerGame = LevelsScriptStatics::enemiesEarnedMoneyPerGame + bonus;
      // Only the bonus is added to the player's money; the enemies' money counts here just toward
      // the total on the panel.
      MoneyScriptStatics::MoneyAmount += bonus;
      HardenCareerSpawner();
      LevelsScriptStatics::wonLevelPending = true;
    }
  }
  SaveLevelKeys();
}

// Filled in each career frame, whether or not the panel is open. At 3 kills of 8 the percentage is
// formatted from 37.5 and the bar stands at 0.375.
void LevelsScript::LostPanel() {
  SetText(lostCurrentLeveltext, lostCurrentLevel_.Of(LevelsScriptStatics::currentLevelFloat, FormatGeneral));
  SetText(lostNextLeveltext, lostNextLevel_.Of(LevelsScriptStatics::nextLevelFloat, FormatGeneral));
  SetText(lostLevelPercentageText,
          lostPercentage_.Of(LevelsScriptStatics::killsNumPerGame * 100 / LevelsScriptStatics::wantedKilledEnemiesNum,
                             [](float percent) { return FormatN0(percent) + "%"; }));
  SetFill(lostLevelFillImage, LevelsScriptStatics::killsNumPerGame / LevelsScriptStatics::wantedKilledEnemiesNum);
}

void LevelsScript::WonPanelMoneyAmountText() {
  ShowAmountLine(wonMoneyAmountText, wonMoneyAmountLine_, wonMoneyAmountString, MoneyScriptStatics::MoneyAmount,
                 "Your Money : ");
}

void LevelsScript::WonPanelEarnedMoneyText() {
  ShowAmountLine(wonEarnedMoneyText, wonEarnedMoneyLine_, wonEarnedMoneyString, LevelsScriptStatics::earnedMoneyPerGame,
                 "+");
}

// Shows the enemies' money without a bonus, and runs in both modes, unlike the won panel's lines.
void LevelsScript::LostPanelEarnedMoneyText() {
  ShowAmountLine(lostEarnedMoneyText, lostEarnedMoneyLine_, lostEarnedMoneyString,
                 LevelsScriptStatics::enemiesEarnedMoneyPerGame, "+");
}
