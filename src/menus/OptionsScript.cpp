#include "menus/OptionsScript.h"

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "state/StartSceneCanvasStatics.h"

const RoutineTable<OptionsScript> OptionsScript::kRoutines{"OptionsScript", {
    ARENA_ROUTINE(OptionsScript, FirstControllsFunction),
    ARENA_ROUTINE(OptionsScript, SecondControllsFunction),
}};

void OptionsScript::Start() { buttonsSound = FindObject("ButtonsSound"); }

void OptionsScript::Update() {
  if (backButton) backButton->SetActive(firstInstall != 0);
}

void OptionsScript::Choose(int scheme) {
  if (buttonsSound)
    if (auto* source = buttonsSound->GetComponent<AudioSource>()) source->Play();
  // Whatever the scheme was, the keyboard one of endless rounds included: a career ship
  // needs one of these two.
  AnalogControls = scheme;
  if (firstInstall == 0) firstInstall = 1;
  if (optionsPanel) optionsPanel->SetActive(false);
  StartSceneCanvasStatics::optionsPanelIsTrue = false;
}

void OptionsScript::FirstControllsFunction() { Choose(0); }
void OptionsScript::SecondControllsFunction() { Choose(1); }
