// Career progress in a round: the level bar and the level texts, the money lines of the won and
// lost panels, the win bonus, the next kill target and the harder career spawner, and the three
// level keys saved every frame.
#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Render.h"
#include "state/ExecutionOrder.h"
#include "state/LevelsScriptStatics.h"

class LevelsScript : public Behaviour, public LevelsScriptStatics {
 public:
  // After the health check, which must see the kill count before it is reset here.
  static constexpr int ExecutionOrder = exec_order::kLevels;

  SceneObject* levelSlider = nullptr;
  Image* LevelFill = nullptr;
  TextLabel* currentLevelText = nullptr;
  TextLabel* nextLevelText = nullptr;
  TextLabel* lostCurrentLeveltext = nullptr;
  TextLabel* lostNextLeveltext = nullptr;
  TextLabel* lostLevelPercentageText = nullptr;
  Image* lostLevelFillImage = nullptr;
  TextLabel* passedLevelText = nullptr;
  TextLabel* wonEarnedMoneyText = nullptr;
  TextLabel* wonMoneyAmountText = nullptr;
  TextLabel* lostEarnedMoneyText = nullptr;

  void Start() override;
  void Update() override;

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

  // A label made from one number: its text is built again only when the number's bits change,
  // so a frame where nothing moved formats nothing.
  class NumberText {
   public:
    // make(value, text) rewrites text from the value, or leaves it to keep what was shown.
    template <class Make>
    void Show(TextLabel* label, double value, Make make) {
      const auto bits = std::bit_cast<std::uint64_t>(value);
      if (!made_ || bits != bits_) {
        make(value, text_);
        bits_ = bits;
        made_ = true;
      }
      if (label) label->text = text_;
    }

   private:
    std::string text_;
    std::uint64_t bits_ = 0;
    bool made_ = false;
  };

  NumberText lostCurrentLevel_, lostNextLevel_, lostPercentage_;
  NumberText wonMoneyAmount_, wonEarnedMoney_, lostEarnedMoney_;
  bool levelNumbersShown_ = false;
};
