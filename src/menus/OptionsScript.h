// The options panel: the two control-scheme buttons, and its back button hidden until a scheme
// has been chosen once (the first run cannot leave the panel without choosing).
#pragma once
#include "platform/Behaviour.h"
#include "platform/Routines.h"
#include "state/OptionsScriptStatics.h"

class OptionsScript : public Behaviour, public OptionsScriptStatics {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<OptionsScript> kRoutines;

  SceneObject* backButton = nullptr;
  SceneObject* optionsPanel = nullptr;

  void Start() override;
  void Update() override;

  void FirstControllsFunction();
  void SecondControllsFunction();

 private:
  void Choose(int scheme);
  SceneObject* buttonsSound = nullptr;
};
