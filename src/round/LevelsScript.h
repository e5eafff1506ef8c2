// Career progress in a round: the level bar and the level texts, the money lines of the won and
// lost panels, the win bonus, the next kill target and the harder career spawner, and the three
// level keys saved every frame.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "round/NumberText.h"
#include "state/ExecutionOrder.h"
#include "state/LevelsScriptStatics.h"
#include "state/SaveSweep.h"

class LevelsScript : public Behaviour {
 public:
  // After the health check, which must see the kill count before it is reset here.
  static constexpr int ExecutionOrder = exec_order::kLevels;

  ObjectHandle levelSlider;
  Handle<Image> LevelFill;
  Handle<TextLabel> currentLevelText;
  Handle<TextLabel> nextLevelText;
  Handle<TextLabel> lostCurrentLeveltext;
  Handle<TextLabel> lostNextLeveltext;
  Handle<TextLabel> lostLevelPercentageText;
  Handle<Image> lostLevelFillImage;
  Handle<TextLabel> passedLevelText;
  Handle<TextLabel> wonEarnedMoneyText;
  Handle<TextLabel> wonMoneyAmountText;
  Handle<TextLabel> lostEarnedMoneyText;

  ~LevelsScript() override;
  void Start() override;
  void Update() override;
  // Writes the keys whose rows name it, the three level keys (every frame, and before each commit).
  static void SaveLevelKeys();

  // The bonus a win pays: the health left (none when the ship is down) times the level number.
  static float WinBonus(float health, float level);
  // One win's step of the career spawner: each rate down by its step, never below its floor.
  static void HardenCareerSpawner();

 private:
  void LostPanel();
  void WonPanelMoneyAmountText();
  void WonPanelEarnedMoneyText();
  void LostPanelEarnedMoneyText();
  void ShowLevelNumbers();

  std::string wonMoneyAmountString;
  std::string wonEarnedMoneyString;
  std::string lostEarnedMoneyString;
  // Each panel line is formatted again only when its number changes.
  NumberText<std::string> lostCurrentLevel_, lostNextLevel_, lostPercentage_;
  NumberText<std::string> wonMoneyAmountLine_, wonEarnedMoneyLine_, lostEarnedMoneyLine_;
  bool levelNumbersShown_ = false;
  SaveSweepEntry sweep_{*this, [](Behaviour&) { SaveLevelKeys(); }};
};
