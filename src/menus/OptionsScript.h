// The options panel: the two control-scheme buttons, and its back button hidden until a scheme
// has been chosen once (the first run cannot leave the panel without choosing). Beside the rules'
// choice, settings of our own kept beside the saved progress (state/FeelSettings.h): the
// left-handed sticks on the controls page, and on the sound and screen page the two volumes, the
// vibration (shown only where something can vibrate), the shake of the view and fewer flashes.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Routines.h"
#include "state/FeelSettings.h"
#include "state/OptionsScriptStatics.h"

class Button;
class TextLabel;
class VolumeSlider;

class OptionsScript : public Behaviour {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<OptionsScript> kRoutines;

  ObjectHandle backButton;
  ObjectHandle optionsPanel;
  Handle<TextLabel> screenShakeText;  // the switch's caption

  // The panel's two pages: the rules' scheme choice first, then sound and screen.
  ObjectHandle controlsPage;
  ObjectHandle soundPage;
  Handle<VolumeSlider> musicSlider;
  Handle<VolumeSlider> effectsSlider;
  // The switches of our own, each with its caption.
  struct Switch {
    ObjectHandle button;
    Handle<TextLabel> text;
  };
  Switch leftHanded, vibration, screenShake, fewerFlashes;
  Handle<TextLabel> sticksHint;  // under the sticks' button: which thumb does what
  ObjectHandle sticksPicture;    // over it, drawn mirrored for a left hand
  // Where the sound page's column of switches stands, top to bottom, when every switch shows
  // (local units of the page); a hidden switch closes the column up.
  float switchTopY = 0, switchPitchY = 0;

  void Start() override;
  void Update() override;

  void FirstControllsFunction();
  void SecondControllsFunction();
  void ScreenShakeButton();
  void LeftHandedButton();
  void VibrationButton();
  void FewerFlashesButton();
  void MusicVolumeDown();
  void MusicVolumeUp();
  void EffectsVolumeDown();
  void EffectsVolumeUp();
  void SoundPageButton();
  void ControlsPageButton();

  static std::string ScreenShakeCaption(bool on);
  static std::string SwitchCaption(const std::string& name, bool on);
  static std::string SticksHint(bool leftHanded);

 private:
  void Choose(ControlScheme scheme);
  void PlayClick();
  void Toggle(const feel_settings::Setting& s);
  void ShowPage(bool sound);
  void ShowSwitches();
  ObjectHandle buttonsSound;
  bool panelWasOpen_ = false;
};
