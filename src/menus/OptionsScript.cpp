#include "menus/OptionsScript.h"

#include "platform/Audio.h"
#include "platform/Scene.h"
#include "platform/Render.h"
#include "state/FeelSettings.h"
#include "state/StartSceneCanvasStatics.h"

const RoutineTable<OptionsScript> OptionsScript::kRoutines{"OptionsScript", {
    ARENA_ROUTINE(OptionsScript, FirstControllsFunction),
    ARENA_ROUTINE(OptionsScript, SecondControllsFunction),
    ARENA_ROUTINE(OptionsScript, ScreenShakeButton),
}};

void OptionsScript::Start() { buttonsSound = FindObject("ButtonsSound"); }

void OptionsScript::Update() {
  if (backButton) backButton->SetActive(OptionsScriptStatics::firstInstall != 0);
  if (screenShakeText) screenShakeText->text = ScreenShakeCaption(feel_settings::DamageShake());
}

std::string OptionsScript::ScreenShakeCaption(bool on) { return on ? "Screen shake: On" : "Screen shake: Off"; }

void OptionsScript::ScreenShakeButton() {
  PlayClick();
  feel_settings::SetDamageShake(!feel_settings::DamageShake());
}

void OptionsScript::PlayClick() {
  if (buttonsSound)
    if (auto* source = buttonsSound->GetComponent<AudioSource>()) source->Play();
}

void OptionsScript::Choose(ControlScheme scheme) {
  PlayClick();
  // Whatever the scheme was, the keyboard one of endless rounds included: a career ship
  // needs one of these two.
  OptionsScriptStatics::SetScheme(scheme);
  if (OptionsScriptStatics::firstInstall == 0) OptionsScriptStatics::firstInstall = 1;
  if (optionsPanel) optionsPanel->SetActive(false);
  StartSceneCanvasStatics::optionsPanelIsTrue = false;
}

void OptionsScript::FirstControllsFunction() { Choose(ControlScheme::kPointer); }
void OptionsScript::SecondControllsFunction() { Choose(ControlScheme::kSticks); }
