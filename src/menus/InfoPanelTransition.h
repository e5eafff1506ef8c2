// The information screen's four pages side by side, one on screen at a time. Next and back slide
// all four by one page over 0.3 s with the click; the page buttons cannot be pressed meanwhile.
// The first slide (page 1 to 2) runs at constant speed from the pages' first places; the others
// close a growing share of what is left each frame, so they ease in, and all end exactly in place.
#pragma once
#include <array>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Routines.h"

class InfoPanelTransition : public Behaviour {
 public:
  static const RoutineTable<InfoPanelTransition> kRoutines;

  static constexpr float kPageSpacing = 20.3f;  // world units between neighbouring pages
  static constexpr float kSlideSeconds = 0.3f;

  ObjectHandle infoPanel1;
  ObjectHandle infoPanel2;
  ObjectHandle infoPanel3;
  ObjectHandle infoPanel4;
  std::vector<Handle<Button>> ButtonsArray;

  void Start() override;

  void InfoPanel1NextButton();
  void InfoPanel2BackButton();
  void InfoPanel2NextButton();
  void InfoPanel3BackButton();
  void InfoPanel3NextButton();
  void InfoPanel4BackButton();

 private:
  // The slide that leaves pages 1 to 4 with page `shown` on screen.
  void SlideTo(int shown, bool fromRecorded);
  Sequence Slide(bool fromRecorded);
  std::array<ObjectHandle, 4> Pages() const { return {infoPanel1, infoPanel2, infoPanel3, infoPanel4}; }

  ObjectHandle buttonsSound;
  Vec3 infoPanel1Pos{}, infoPanel2Pos{}, infoPanel3Pos{}, infoPanel4Pos{};
  Vec3 infoPanel1WantedPos{}, infoPanel2WantedPos{}, infoPanel3WantedPos{}, infoPanel4WantedPos{};
};
