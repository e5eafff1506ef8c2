// The shop's pages: a page per ship side by side under one row, one on screen at a time. Next and back
// slide the row by one page over 0.3 s and pull the picture of the incoming cursor toward the
// centre; the buttons are hidden at the ends of the row and cannot be pressed during a slide.
#pragma once
#include <array>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/SceneObject.h"
#include "state/Cursors.h"

class ShopMovement : public Behaviour {
 public:
  static const RoutineTable<ShopMovement> kRoutines;

  static constexpr float kPageWidth = 20;  // world units between pages
  static constexpr float kSlideSeconds = 0.3f;

  std::array<ObjectHandle, cursors::kCount> Cursores{};  // entry k: the picture on page k + 1
  // Placed each frame at (panelsXAxis, 0) in its parent's frame, which the scene centres on the
  // view: world units wherever the canvas is at its reference scale.
  ObjectHandle panelsObject;
  float currentPanel = 1;
  float panelsXAxis = 0;
  float PositivepanelsXAxis = 0;
  ObjectHandle nextButtonGO;
  ObjectHandle backButtonGO;
  Handle<Button> nextButton;
  Handle<Button> backButton;

  void Update() override;

  void NextButton();
  void BackButton();

 private:
  Sequence Next();
  Sequence Back();
  // The slide toward the target already set, pulling `incoming` toward the centre.
  Sequence Slide(SceneObject* incoming);
  void SetButtonsInteractable(bool interactable);
};
