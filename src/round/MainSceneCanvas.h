// The interface around a round: the pause button and panel, and the buttons of the lost and won
// panels, each leaving the scene by a fade to black that resets the round's counters and flags.
// Counts games played and losses for the statistics.
#pragma once
#include <functional>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "state/ExecutionOrder.h"
#include "state/MainSceneCanvasStatics.h"

class MainSceneCanvas : public Behaviour {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<MainSceneCanvas> kRoutines;

  // After the health check, so the lost panel it shows can be hidden again in the same frame.
  static constexpr int ExecutionOrder = exec_order::kRoundInterface;
  static constexpr float kFadeSeconds = 0.4f;

  Handle<SpriteRenderer> blackPhoto;
  ObjectHandle lostPanel;
  ObjectHandle pausePanel;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void PauseButton();
  void PausePanelContinueButton();
  void PausePanelHomeButton();
  void CareerRestartButton();
  void EndlessRestartButton();
  void LostPanelHomeButton();
  void NextLevelButton();
  void WonPanelHomeButton();
  void ExitButton();
  // Opens the pause panel without a click while the round runs (not over, not leaving): for a
  // window that lost the focus and a phone turned upright.
  void PauseUnseen();

  // A leaving sequence is running; further leaving presses are ignored.
  bool Leaving() const { return leaving_; }

 private:
  void PlayClick();
  // Starts a leaving sequence unless one runs: `first` now, the fade, then `end`.
  bool Leave(const std::function<void()>& first, std::function<void()> end);
  Sequence FadeToBlack(std::function<void()> end);
  static void ClearRoundCounters();

  ObjectHandle buttonsSound;
  bool leaving_ = false;
};
