/*
 * Answers the buttons around a round and pauses it by setting Time::timeScale to 0. The buttons
 * that change scene go through Leave, which runs one callback at once, fades to black, then runs a
 * second that resets shared state and loads the scene. Scores, health and the ship's flags are
 * statics that outlast the scene, so whatever the next round must find fresh has to be reset in
 * those callbacks. Once leaving_ is raised nothing here lowers it, so the first accepted press
 * decides where this canvas goes.
 */
#include "round/MainSceneCanvas.h"

#include "menus/TurnDevicePrompt.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/AdsManagerStatics.h"
#include "state/Fade.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StatsPanelStatics.h"

// clang-format off
const RoutineTable<MainSceneCanvas> MainSceneCanvas::kRoutines{"MainSceneCanvas", {
    ARENA_ROUTINE(MainSceneCanvas, PauseButton),
    ARENA_ROUTINE(MainSceneCanvas, PausePanelContinueButton),
    ARENA_ROUTINE(MainSceneCanvas, PausePanelHomeButton),
    ARENA_ROUTINE(MainSceneCanvas, CareerRestartButton),
    ARENA_ROUTINE(MainSceneCanvas, EndlessRestartButton),
    ARENA_ROUTINE(MainSceneCanvas, LostPanelHomeButton),
    ARENA_ROUTINE(MainSceneCanvas, NextLevelButton),
    ARENA_ROUTINE(MainSceneCanvas, WonPanelHomeButton),
    ARENA_ROUTINE(MainSceneCanvas, ExitButton),
}};
// clang-format on

namespace {
using Levels = LevelsScriptStatics;
using Health = HealthScriptStatics;
using Stats = StatsPanelStatics;
using Scores = ScoresScriptStatics;
}  // namespace

// Counts once for each canvas that wakes, so a restarted round is another game played.
void MainSceneCanvas::Awake() { SaturatingIncrement(Stats::gamesPlayed); }

void MainSceneCanvas::Update() {
  if (AdsManagerStatics::rewardedAdIsRunning && lostPanel) lostPanel->SetActive(false);
  if (Input::GetKeyDown(Key::Escape)) {
    // The panel must be open as well as the clock stopped, so Escape does not restart a clock that
    // something else has stopped.
    if (Time::timeScale == 0 && pausePanel && pausePanel->ActiveSelf()) PausePanelContinueButton();
    else PauseButton();
  }
  // A round left running on a phone turned upright would cost health unseen.
  if (TurnDevicePrompt::Wanted()) PauseUnseen();
}

// So would one left running in a window the player switched away from, or on a hidden page.
void MainSceneCanvas::OnApplicationPause(bool paused) {
  if (paused) PauseUnseen();
}

// Update calls this on each frame while the phone is upright, so the check for an open panel turns
// the repeats into no-ops. The leaving_ check keeps it from stopping the clock again during the
// fade, after a leaving button has restarted it.
void MainSceneCanvas::PauseUnseen() {
  if (MainSceneCanvasStatics::lostPanelIsTrue || MainSceneCanvasStatics::wonPanelIsTrue || leaving_ || !pausePanel ||
      pausePanel->ActiveSelf())
    return;
  pausePanel->SetActive(true);
  Time::timeScale = 0;
}

void MainSceneCanvas::PlayClick() {
  // Looked up at the first click: the click player stands in the round scene for as long as this
  // canvas does.
  if (!buttonsSound) buttonsSound = FindObject("ButtonsSound");
  if (auto* source = buttonsSound->GetComponent<AudioSource>()) source->Play();
}

void MainSceneCanvas::PauseButton() {
  PlayClick();
  // Over the lost panel a press only clicks, so the pause panel cannot open on top of it.
  if (MainSceneCanvasStatics::lostPanelIsTrue) return;
  if (pausePanel) pausePanel->SetActive(true);
  Time::timeScale = 0;
}

void MainSceneCanvas::PausePanelContinueButton() {
  Time::timeScale = 1;
  if (pausePanel) pausePanel->SetActive(false);
}

// Returns false, running neither callback, when a leave is already under way. `first` finishes
// before this returns and is only borrowed; `end` must survive the fade, so it is moved into the
// sequence.
bool MainSceneCanvas::Leave(const std::function<void()>& first, std::function<void()> end) {
  if (leaving_) return false;
  leaving_ = true;
  first();
  StartSequence(FadeToBlack(std::move(end)));
  return true;
}

// `end` is taken by value so that the coroutine's frame owns it while the fade is suspended; a
// reference would dangle once Leave has returned.
Sequence MainSceneCanvas::FadeToBlack(std::function<void()> end) {
  co_await Fade(blackPhoto, 0, 1, kFadeSeconds);
  end();
}

// The score and the kill and money counters of the round being left.
void MainSceneCanvas::ClearRoundCounters() {
  Scores::scoreFloat = 0;
  Levels::killsNumPerGame = 0;
  Levels::enemiesEarnedMoneyPerGame = 0;
}

// Going home from the pause panel counts no loss, unlike the buttons of the lost panel.
void MainSceneCanvas::PausePanelHomeButton() {
  // Leave would refuse the press anyway; checking first also keeps repeated presses during the
  // fade from clicking.
  if (leaving_) return;
  PlayClick();
  Leave([] { Time::timeScale = 1; },
        [this] {
          ClearRoundCounters();
          // Full black, whatever alpha the fade ended on.
          if (blackPhoto) blackPhoto->color.a = 1;
          MainSceneCanvasStatics::pausePanelWasTrue = true;
          SceneManager::LoadScene("Start Scene");
        });
}

void MainSceneCanvas::CareerRestartButton() {
  if (leaving_) return;
  PlayClick();
  Leave(
      [] {
        // Counted inside the first callback, which Leave runs once, so pressing again during the
        // fade adds no second loss.
        SaturatingIncrement(Stats::totalLostsInt);
        Time::timeScale = 1;
      },
      [] {
        ClearRoundCounters();
        SceneManager::LoadScene("Level01");
        MainSceneCanvasStatics::lostPanelIsTrue = false;
        MainSceneCanvasStatics::lostPanelWasTrue = true;
        // Without these two resets the new round would begin with the beaten ship's health and
        // flag.
        Health::currentHelth = Health::startingHealth;
        PlayerScriptStatics::playerKilled = false;
      });
}

void MainSceneCanvas::EndlessRestartButton() {
  if (leaving_) return;
  PlayClick();
  Leave(
      [] {
        SaturatingIncrement(Stats::totalLostsInt);
        Time::timeScale = 1;
      },
      [] {
        MainSceneCanvasStatics::lostPanelIsTrue = false;
        Scores::scoreFloat = 0;
        MainSceneCanvasStatics::lostPanelWasTrue = true;
        Health::currentHelth = Health::startingHealth;
        PlayerScriptEMStatics::playerKilled = false;
        SceneManager::LoadScene("EndlessMode");
      });
}

void MainSceneCanvas::LostPanelHomeButton() {
  if (leaving_) return;
  PlayClick();
  Leave([] { SaturatingIncrement(Stats::totalLostsInt); },
        [] {
          ClearRoundCounters();
          MainSceneCanvasStatics::lostPanelWasTrue = true;
          MainSceneCanvasStatics::lostPanelIsTrue = false;
          SceneManager::LoadScene("Start Scene");
        });
}

// Leave's own check is what keeps a second press from raising the level twice.
void MainSceneCanvas::NextLevelButton() {
  Leave(
      [] {
        // The level and the pending flag must change together, before the fade. After winning
        // level 5 the saves already write 6, and a raised level with the flag down still writes 6.
        // Raising the level alone would save 7 in the meantime, and lowering the flag alone would
        // save 5.
        Levels::currentLevelFloat += 1;
        Levels::nextLevelFloat = Levels::currentLevelFloat + 1;
        Levels::wonLevelPending = false;
        Time::timeScale = 1;
      },
      [] {
        ClearRoundCounters();
        SceneManager::LoadScene("Level01");
        MainSceneCanvasStatics::wonPanelIsTrue = false;
        MainSceneCanvasStatics::wonPanelWasTrue = true;
        Health::currentHelth = Health::startingHealth;
        Levels::earnedMoneyPerGame = 0;
        PlayerScriptStatics::playerWon = false;
        // A ship destroyed in the frame of the winning kill (both panels open) flies again in the
        // next level, as after a restart: else that level never starts (no spawns, no fire, no panel).
        PlayerScriptStatics::playerKilled = false;
        MainSceneCanvasStatics::lostPanelIsTrue = false;
      });
}

void MainSceneCanvas::WonPanelHomeButton() {
  Leave(
      [] {
        // The same step as in NextLevelButton; a change to one belongs in the other too.
        Levels::currentLevelFloat += 1;
        Levels::nextLevelFloat = Levels::currentLevelFloat + 1;
        Levels::wonLevelPending = false;
      },
      [] {
        ClearRoundCounters();
        MainSceneCanvasStatics::wonPanelIsTrue = false;
        MainSceneCanvasStatics::wonPanelWasTrue = true;
        SceneManager::LoadScene("Start Scene");
        PlayerScriptStatics::playerWon = false;
        Levels::earnedMoneyPerGame = 0;
      });
}

void MainSceneCanvas::ExitButton() {
  // Counted before Quit, so anything saved on the way out can include it.
  SaturatingIncrement(Stats::totalLostsInt);
  Application::Quit();
}
