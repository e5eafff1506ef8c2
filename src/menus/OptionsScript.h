// The options panel: the two control-scheme buttons, and its back button hidden until a scheme
// has been chosen once (the first run cannot leave the panel without choosing). Also the switch
// for the shake of the view in rounds, a setting of our own kept beside the saved progress.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Routines.h"
#include "state/OptionsScriptStatics.h"

class TextLabel;

class OptionsScript : public Behaviour {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<OptionsScript> kRoutines;

  ObjectHandle backButton;
  ObjectHandle optionsPanel;
  Handle<TextLabel> screenShakeText;  // the switch's caption

  void Start() override;
  void Update() override;

  void FirstControllsFunction();
  void SecondControllsFunction();
  void ScreenShakeButton();
  static std::string ScreenShakeCaption(bool on);

 private:
  void Choose(ControlScheme scheme);
  void PlayClick();
  ObjectHandle buttonsSound;
};
