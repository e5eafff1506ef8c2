/*
 * Slides the four information pages as one strip. A page button calls SlideTo, which plays the
 * click, computes where each page must stand and starts Slide to move them there over several
 * frames. Start has to record the pages' places before the first slide, because that slide
 * interpolates from them.
 */
#include "menus/InfoPanelTransition.h"

#include "platform/Audio.h"
#include "platform/PageSlide.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

// clang-format off
const RoutineTable<InfoPanelTransition> InfoPanelTransition::kRoutines{"InfoPanelTransition", {
    ARENA_ROUTINE(InfoPanelTransition, InfoPanel1NextButton),
    ARENA_ROUTINE(InfoPanelTransition, InfoPanel2BackButton),
    ARENA_ROUTINE(InfoPanelTransition, InfoPanel2NextButton),
    ARENA_ROUTINE(InfoPanelTransition, InfoPanel3BackButton),
    ARENA_ROUTINE(InfoPanelTransition, InfoPanel3NextButton),
    ARENA_ROUTINE(InfoPanelTransition, InfoPanel4BackButton),
}};
// clang-format on

void InfoPanelTransition::Start() {
  buttonsSound = FindObject("ButtonsSound");
  Vec3* recorded[4] = {&infoPanel1Pos, &infoPanel2Pos, &infoPanel3Pos, &infoPanel4Pos};
  const auto pages = Pages();
  for (int j = 0; j < 4; ++j)
    if (pages[j]) *recorded[j] = pages[j]->Position();
}

void InfoPanelTransition::InfoPanel1NextButton() { SlideTo(2, true); }
void InfoPanelTransition::InfoPanel2BackButton() { SlideTo(1, false); }
void InfoPanelTransition::InfoPanel2NextButton() { SlideTo(3, false); }
void InfoPanelTransition::InfoPanel3BackButton() { SlideTo(2, false); }
void InfoPanelTransition::InfoPanel3NextButton() { SlideTo(4, false); }
void InfoPanelTransition::InfoPanel4BackButton() { SlideTo(3, false); }

void InfoPanelTransition::SlideTo(int shown, bool fromRecorded) {
  if (buttonsSound)
    if (auto* click = buttonsSound->GetComponent<AudioSource>()) click->Play();
  Vec3* wanted[4] = {&infoPanel1WantedPos, &infoPanel2WantedPos, &infoPanel3WantedPos, &infoPanel4WantedPos};
  // Page j stands (j - shown) spacings from the centre. With page 2 shown, the x values of pages 1
  // to 4 are -20.3, 0, 20.3 and 40.6.
  for (int j = 1; j <= 4; ++j) *wanted[j - 1] = {kPageSpacing * static_cast<float>(j - shown), 0, 0};
  StartSequence(Slide(fromRecorded));
}

Sequence InfoPanelTransition::Slide(bool fromRecorded) {
  const auto pages = Pages();
  const std::array<Vec3, 4> from{infoPanel1Pos, infoPanel2Pos, infoPanel3Pos, infoPanel4Pos};
  // The targets are copied into the coroutine, so a later SlideTo that rewrites the wanted fields
  // does not redirect a slide already under way.
  const std::array<Vec3, 4> to{infoPanel1WantedPos, infoPanel2WantedPos, infoPanel3WantedPos, infoPanel4WantedPos};
  // The lambda captures locals by reference. They live in the coroutine's frame, which is kept
  // while this wait lasts.
  co_await PageSlide(kSlideSeconds, ButtonsArray, [&](float t) {
    for (int j = 0; j < 4; ++j)
      if (pages[j]) pages[j]->SetPosition(mathf::Lerp(fromRecorded ? from[j] : pages[j]->Position(), to[j], t));
  });
  for (int j = 0; j < 4; ++j)
    if (pages[j]) pages[j]->SetPosition(to[j]);
}
