// The start menu: opens and closes its panels, starts a career or an endless round with a fade to
// black, fades in when entered from a round or the splash, shows the career level and spawns the
// decorative effects. Owns the mode and difficulty flags the rounds read.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/Template.h"
#include "state/StartSceneCanvasStatics.h"

class StartSceneCanvas : public Behaviour {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<StartSceneCanvas> kRoutines;

  static constexpr float kFadeSeconds = 0.4f;

  ObjectHandle statsPanel;
  ObjectHandle infoPanel;
  ObjectHandle myInfoPanel;
  ObjectHandle shopPanel;
  ObjectHandle optionsPanel;
  ObjectHandle shopPanelObjects;
  ObjectHandle endlessModePanel;
  Handle<SpriteRenderer> blackPhoto;
  Template firstEffect;
  Template secondEffect;
  Template thirdEffect;
  Handle<TextLabel> levelText;

  void Start() override;

  void StartButton();
  void EndlessModeButton();
  void ExtremeButton();
  void HardButton();
  void MediumButton();
  void EasyButton();
  void StatsPanelButton();
  void InfoButton();
  void MyInfoButton();
  void ShopButton();
  void OptionsButton();
  void BackButton();
  void ExitButton();
  void FirstEffect();
  void SecondEffect();
  void ThirdEffect();

  // A start sequence is running.
  bool Leaving() const { return leaving_; }

 private:
  bool AnyPanelFlag() const { return statsPanelIsTrue || myInfoPanelIsTrue || shopPanelIsTrue || endlesspanelIstrue; }
  void PlayClick();
  void SpawnEffect(const Template& effect);
  void StartEndless(bool& difficulty);
  Sequence FadeIn();
  Sequence CareerStart();
  Sequence EndlessStart();

  ObjectHandle buttonsSound;
  bool statsPanelIsTrue = false;
  bool myInfoPanelIsTrue = false;
  bool shopPanelIsTrue = false;
  bool endlesspanelIstrue = false;
  bool leaving_ = false;
};
