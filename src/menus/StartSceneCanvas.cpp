/*
 * Turns presses on the start menu into open panels or a scene load. The panel buttons act only
 * while the flags they check are clear, and BackButton hides the panels and clears those flags
 * again. StartButton and the four difficulty buttons start a coroutine that fades to black and
 * then loads the round's scene, with leaving_ keeping a second one from starting. The mode and
 * difficulty flags are static, so they carry the choice across the load, and Start resets them on
 * each entry.
 */
#include "menus/StartSceneCanvas.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/CompanyNameScriptStatics.h"
#include "state/Fade.h"
#include "state/LevelsScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"

// clang-format off
const RoutineTable<StartSceneCanvas> StartSceneCanvas::kRoutines{"StartSceneCanvas", {
    ARENA_ROUTINE(StartSceneCanvas, StartButton),
    ARENA_ROUTINE(StartSceneCanvas, EndlessModeButton),
    ARENA_ROUTINE(StartSceneCanvas, ExtremeButton),
    ARENA_ROUTINE(StartSceneCanvas, HardButton),
    ARENA_ROUTINE(StartSceneCanvas, MediumButton),
    ARENA_ROUTINE(StartSceneCanvas, EasyButton),
    ARENA_ROUTINE(StartSceneCanvas, StatsPanelButton),
    ARENA_ROUTINE(StartSceneCanvas, InfoButton),
    ARENA_ROUTINE(StartSceneCanvas, MyInfoButton),
    ARENA_ROUTINE(StartSceneCanvas, ShopButton),
    ARENA_ROUTINE(StartSceneCanvas, OptionsButton),
    ARENA_ROUTINE(StartSceneCanvas, BackButton),
    ARENA_ROUTINE(StartSceneCanvas, ExitButton),
}};
// clang-format on

namespace {
// A null panel is skipped, so callers need not test whether the scene has it.
void Show(SceneObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}
}  // namespace

void StartSceneCanvas::Start() {
  // firstInstall stays 0 until a control scheme has been chosen, so until then the options panel
  // opens by itself.
  if (OptionsScriptStatics::firstInstall == 0) Show(optionsPanel, true);
  StartSceneCanvasStatics::EndlessModeIsOn = false;
  StartSceneCanvasStatics::CareerModeIsOn = false;
  if (levelText) levelText->text = "Level : " + FormatGeneral(LevelsScriptStatics::currentLevelFloat);
  buttonsSound = FindObject("ButtonsSound");
  using Round = MainSceneCanvasStatics;
  // These flags are static and survive the scene change, which is how the menu learns where it was
  // entered from. With none of them set, no fade is started.
  if (Round::lostPanelWasTrue || Round::pausePanelWasTrue || Round::wonPanelWasTrue ||
      CompanyNameScriptStatics::companyPanelWasTrue) {
    StartSequence(FadeIn());
    Round::lostPanelWasTrue = false;
  }
  // The first number is the delay and the second the period: FirstEffect runs at about 0.1, 2.1
  // and 4.1 s, SecondEffect at 1, 3 and 5 s, ThirdEffect at 4, 8 and 12 s.
  InvokeRepeating("FirstEffect", &StartSceneCanvas::FirstEffect, 0.1f, 2.f);
  InvokeRepeating("SecondEffect", &StartSceneCanvas::SecondEffect, 1.f, 2.f);
  InvokeRepeating("ThirdEffect", &StartSceneCanvas::ThirdEffect, 4.f, 4.f);
  StartSceneCanvasStatics::extreme = StartSceneCanvasStatics::hard = StartSceneCanvasStatics::medium =
      StartSceneCanvasStatics::easy = false;
}

void StartSceneCanvas::PlayClick() {
  if (!buttonsSound) return;
  if (auto* source = buttonsSound->GetComponent<AudioSource>()) source->Play();
}

void StartSceneCanvas::StartButton() {
  if (leaving_) return;
  PlayClick();
  // Raised at the press and not after the fade, so a second press during the 0.4 s wait stops at
  // the check above.
  leaving_ = true;
  StartSequence(CareerStart());
  StartSceneCanvasStatics::EndlessModeIsOn = false;
}

// difficulty refers to one of the static flags, so the assignment at the end changes the shared
// flag itself and not a copy.
void StartSceneCanvas::StartEndless(bool& difficulty) {
  // The flag is raised at the press, before any wait, so the endless round always finds it;
  // only one start sequence runs however many buttons are pressed.
  if (!leaving_) {
    leaving_ = true;
    StartSequence(EndlessStart());
  }
  difficulty = true;
}

void StartSceneCanvas::ExtremeButton() { StartEndless(StartSceneCanvasStatics::extreme); }
void StartSceneCanvas::HardButton() { StartEndless(StartSceneCanvasStatics::hard); }
void StartSceneCanvas::MediumButton() { StartEndless(StartSceneCanvasStatics::medium); }
void StartSceneCanvas::EasyButton() { StartEndless(StartSceneCanvasStatics::easy); }

void StartSceneCanvas::EndlessModeButton() {
  // The options flag is tested apart from the others because it is shared with OptionsScript,
  // which clears it when a scheme is chosen; the others belong to this object.
  if (AnyPanelFlag() || StartSceneCanvasStatics::optionsPanelIsTrue) return;
  Show(endlessModePanel, true);
  endlesspanelIstrue = true;
}

void StartSceneCanvas::StatsPanelButton() {
  if (AnyPanelFlag() || StartSceneCanvasStatics::optionsPanelIsTrue) return;
  PlayClick();
  Show(statsPanel, true);
  statsPanelIsTrue = true;
}

void StartSceneCanvas::InfoButton() {
  if (AnyPanelFlag() || StartSceneCanvasStatics::optionsPanelIsTrue) return;
  PlayClick();
  Show(infoPanel, true);
}

void StartSceneCanvas::MyInfoButton() {
  if (AnyPanelFlag() || StartSceneCanvasStatics::optionsPanelIsTrue) return;
  PlayClick();
  Show(myInfoPanel, true);
  myInfoPanelIsTrue = true;
}

void StartSceneCanvas::ShopButton() {
  if (AnyPanelFlag() || StartSceneCanvasStatics::optionsPanelIsTrue) return;
  PlayClick();
  Show(shopPanel, true);
  shopPanelIsTrue = true;
  Show(shopPanelObjects, true);
}

void StartSceneCanvas::OptionsButton() {
  // Leaves out the options flag, so a press while the options are already open just shows them
  // again.
  if (AnyPanelFlag()) return;
  PlayClick();
  Show(optionsPanel, true);
  StartSceneCanvasStatics::optionsPanelIsTrue = true;
}

// Hides the panels without asking which one is open. The flags have to fall with them, or the
// panel buttons would go on returning early.
void StartSceneCanvas::BackButton() {
  PlayClick();
  Show(statsPanel, false);
  Show(infoPanel, false);
  Show(myInfoPanel, false);
  Show(shopPanel, false);
  statsPanelIsTrue = myInfoPanelIsTrue = shopPanelIsTrue = false;
  Show(optionsPanel, false);
  StartSceneCanvasStatics::optionsPanelIsTrue = false;
  Show(endlessModePanel, false);
  endlesspanelIstrue = false;
}

void StartSceneCanvas::ExitButton() { Application::Quit(); }

void StartSceneCanvas::SpawnEffect(const Template& effect) {
  // Both numbers are drawn before the check for an empty effect, so a missing effect uses up as
  // many random draws as a present one.
  const float x = Random::Range(-8.2f, 8.2f);
  const float y = Random::Range(-4.5f, 4.5f);
  if (!effect) return;
  SceneObject* copy = Instantiate(effect, Vec3{x, y, 0}, 0);
  // The copy is destroyed after 0.5 s, well before the next one of its kind, which comes 2 or 4 s
  // after it.
  Destroy(copy, 0.5f);
}

void StartSceneCanvas::FirstEffect() { SpawnEffect(firstEffect); }
void StartSceneCanvas::SecondEffect() { SpawnEffect(secondEffect); }
void StartSceneCanvas::ThirdEffect() { SpawnEffect(thirdEffect); }

Sequence StartSceneCanvas::FadeIn() {
  co_await Fade(blackPhoto, 1, 0, kFadeSeconds);
  if (blackPhoto) blackPhoto->color.a = 0;
  // Lowered once the fade is over, so a later entry to the menu is not taken for one from the
  // splash.
  CompanyNameScriptStatics::companyPanelWasTrue = false;
}

Sequence StartSceneCanvas::CareerStart() {
  // The last round's result is static and would outlast the scene change, so it is cleared before
  // the level loads.
  if (PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon)
    PlayerScriptStatics::playerKilled = PlayerScriptStatics::playerWon = false;
  co_await Fade(blackPhoto, 0, 1, kFadeSeconds);
  SceneManager::LoadScene("Level01");
  StartSceneCanvasStatics::startPanelWasTrue = true;
}

Sequence StartSceneCanvas::EndlessStart() {
  // Endless rounds keep a playerKilled of their own, cleared here for the same reason as in
  // CareerStart.
  if (PlayerScriptEMStatics::playerKilled) PlayerScriptEMStatics::playerKilled = false;
  co_await Fade(blackPhoto, 0, 1, kFadeSeconds);
  SceneManager::LoadScene("EndlessMode");
  StartSceneCanvasStatics::startPanelWasTrue = true;
}
