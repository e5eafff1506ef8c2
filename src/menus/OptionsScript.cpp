/*
 * Connects the options panel to the shared settings. The button handlers change a setting or a
 * volume, and Update redraws the switches from the settings each frame, so a caption follows its
 * setting wherever it was changed. Choosing a control scheme goes through Choose, which also
 * closes the panel and lets the back button appear. The sound page's switches are laid out afresh
 * on each redraw, because one of them may be hidden.
 */
#include "menus/OptionsScript.h"

#include "menus/VolumeSlider.h"
#include "platform/Audio.h"
#include "platform/Haptics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "state/StartSceneCanvasStatics.h"

// clang-format off
const RoutineTable<OptionsScript> OptionsScript::kRoutines{"OptionsScript", {
    ARENA_ROUTINE(OptionsScript, FirstControllsFunction),
    ARENA_ROUTINE(OptionsScript, SecondControllsFunction),
    ARENA_ROUTINE(OptionsScript, ScreenShakeButton),
    ARENA_ROUTINE(OptionsScript, LeftHandedButton),
    ARENA_ROUTINE(OptionsScript, VibrationButton),
    ARENA_ROUTINE(OptionsScript, FewerFlashesButton),
    ARENA_ROUTINE(OptionsScript, MusicVolumeDown),
    ARENA_ROUTINE(OptionsScript, MusicVolumeUp),
    ARENA_ROUTINE(OptionsScript, EffectsVolumeDown),
    ARENA_ROUTINE(OptionsScript, EffectsVolumeUp),
    ARENA_ROUTINE(OptionsScript, SoundPageButton),
    ARENA_ROUTINE(OptionsScript, ControlsPageButton),
}};
// clang-format on

void OptionsScript::Start() {
  buttonsSound = FindObject("ButtonsSound");
  if (effectsSlider && buttonsSound) effectsSlider->sample = buttonsSound->GetComponent<AudioSource>();
  ShowPage(false);
}

void OptionsScript::Update() {
  // Checked on each update, so the button appears by itself once Choose has raised firstInstall
  // from 0.
  if (backButton) backButton->SetActive(OptionsScriptStatics::firstInstall != 0);
  // Each opening of the panel starts on the controls page.
  const bool open = optionsPanel && optionsPanel->ActiveInHierarchy();
  // Comparing with the state at the last update catches only the change from closed to open.
  // Without panelWasOpen_ the controls page would come back every frame and the sound page could
  // not stay open.
  if (open && !panelWasOpen_) ShowPage(false);
  panelWasOpen_ = open;
  ShowSwitches();
}

std::string OptionsScript::SwitchCaption(const std::string& name, bool on) { return name + (on ? ": On" : ": Off"); }
std::string OptionsScript::ScreenShakeCaption(bool on) { return SwitchCaption("Screen shake", on); }
std::string OptionsScript::SticksHint(bool leftHanded) {
  return leftHanded ? "move right, aim left" : "move left, aim right";
}

// Runs every frame from Update and once more from Toggle, so positions, scales and active states
// are written only when they differ from what is wanted.
void OptionsScript::ShowSwitches() {
  using namespace feel_settings;
  const bool fewer = On(kFewerFlashes);
  if (screenShakeText) screenShakeText->text = ScreenShakeCaption(ShakeWanted());
  // Fewer flashes keeps the view still whatever the shake switch says: the switch rests at Off.
  if (screenShake.button)
    if (auto* b = screenShake.button->GetComponent<Button>()) b->interactable = !fewer;
  if (leftHanded.text) leftHanded.text->text = SwitchCaption("Left-handed", On(kLeftHanded));
  if (sticksHint) sticksHint->text = SticksHint(On(kLeftHanded));
  if (sticksPicture) {
    const Vec3 scale = sticksPicture->LocalScale();
    // Only x is set, to -1 for the mirrored picture or 1 for the plain one; y and z keep the scale
    // they have.
    const float x = On(kLeftHanded) ? -1.f : 1.f;
    if (scale.x != x) sticksPicture->SetLocalScale({x, scale.y, scale.z});
  }
  if (vibration.text) vibration.text->text = SwitchCaption("Vibration", On(kVibration));
  if (fewerFlashes.text) fewerFlashes.text->text = SwitchCaption("Fewer flashes", fewer);
  // Only where something can vibrate; the column closes up without it.
  const bool canVibrate = Haptics::CanVibrate();
  // y is the next free place and moves down only past a switch that is shown. With switchTopY = 3
  // and switchPitchY = 1, the three switches stand at 3, 2 and 1; without vibration, the shake
  // switch takes 3 and fewer flashes takes 2.
  float y = switchTopY;
  for (Switch* s : {&vibration, &screenShake, &fewerFlashes}) {
    if (!s->button) continue;
    const bool shown = s != &vibration || canVibrate;
    if (s->button->ActiveSelf() != shown) s->button->SetActive(shown);
    if (!shown) continue;
    const Vec3 p = s->button->LocalPosition();
    if (p.y != y) s->button->SetLocalPosition({p.x, y, p.z});
    y -= switchPitchY;
  }
}

// One argument drives both pages, so a call never leaves the two active together.
void OptionsScript::ShowPage(bool sound) {
  if (controlsPage) controlsPage->SetActive(!sound);
  if (soundPage) soundPage->SetActive(sound);
}

void OptionsScript::Toggle(const feel_settings::Setting& s) {
  PlayClick();
  feel_settings::SetOn(s, !feel_settings::On(s));
  // Shows the new state at once instead of at the next Update.
  ShowSwitches();
}

void OptionsScript::ScreenShakeButton() { Toggle(feel_settings::kDamageShake); }
void OptionsScript::LeftHandedButton() { Toggle(feel_settings::kLeftHanded); }
void OptionsScript::VibrationButton() {
  // Toggle has to come first, so that the test below reads the new value. Switching vibration off
  // gives no pulse.
  Toggle(feel_settings::kVibration);
  // Switched on, it says so in the hand.
  if (feel_settings::On(feel_settings::kVibration)) Haptics::Pulse("switch", 0.5f, 60);
}
void OptionsScript::FewerFlashesButton() { Toggle(feel_settings::kFewerFlashes); }

// The click is an effect: after the effects volume changed it is heard at the new level.
void OptionsScript::MusicVolumeDown() {
  if (musicSlider) musicSlider->Step(-1);
  PlayClick();
}
void OptionsScript::MusicVolumeUp() {
  if (musicSlider) musicSlider->Step(1);
  PlayClick();
}
void OptionsScript::EffectsVolumeDown() {
  if (effectsSlider) effectsSlider->Step(-1);
  PlayClick();
}
void OptionsScript::EffectsVolumeUp() {
  if (effectsSlider) effectsSlider->Step(1);
  PlayClick();
}

void OptionsScript::SoundPageButton() {
  PlayClick();
  ShowPage(true);
}
void OptionsScript::ControlsPageButton() {
  PlayClick();
  ShowPage(false);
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
  // Moves only from 0 to 1, so choosing a scheme again later leaves it as it is.
  if (OptionsScriptStatics::firstInstall == 0) OptionsScriptStatics::firstInstall = 1;
  if (optionsPanel) optionsPanel->SetActive(false);
  // The start menu refuses to open its other panels while this flag is true, so it has to fall
  // together with the panel.
  StartSceneCanvasStatics::optionsPanelIsTrue = false;
}

void OptionsScript::FirstControllsFunction() { Choose(ControlScheme::kPointer); }
void OptionsScript::SecondControllsFunction() { Choose(ControlScheme::kSticks); }
