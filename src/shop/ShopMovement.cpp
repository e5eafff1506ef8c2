#include "shop/ShopMovement.h"

#include "platform/PageSlide.h"

// clang-format off
const RoutineTable<ShopMovement> ShopMovement::kRoutines{"ShopMovement", {
    ARENA_ROUTINE(ShopMovement, NextButton),
    ARENA_ROUTINE(ShopMovement, BackButton),
}};
// clang-format on

void ShopMovement::Update() {
  if (panelsObject) panelsObject->SetLocalPosition({panelsXAxis, 0, 0});
  if (currentPanel == cursors::kCount) {
    if (nextButtonGO) nextButtonGO->SetActive(false);
  } else if (currentPanel == 1) {
    if (backButtonGO) backButtonGO->SetActive(false);
  } else {
    if (nextButtonGO) nextButtonGO->SetActive(true);
    if (backButtonGO) backButtonGO->SetActive(true);
  }
}

void ShopMovement::NextButton() { StartSequence(Next()); }
void ShopMovement::BackButton() { StartSequence(Back()); }

void ShopMovement::SetButtonsInteractable(bool interactable) {
  if (nextButton) nextButton->interactable = interactable;
  if (backButton) backButton->interactable = interactable;
}

// Each frame closes the fraction t of what is left, t growing from 0 toward 1; the slide ends on
// the first frame at or after its time without a last step, so the row may stop a little short
// of its target, and the next slide starts from there.
Sequence ShopMovement::Slide(SceneObject* incoming) {
  return PageSlide(kSlideSeconds, {nextButton, backButton}, [this, incoming](float t) {
    panelsXAxis += (PositivepanelsXAxis - panelsXAxis) * t;
    if (incoming) {
      const Vec3 at = incoming->Position();
      incoming->SetPosition({at.x - at.x * t, at.y - at.y * t, 0});
    }
  });
}

Sequence ShopMovement::Next() {
  const int page = static_cast<int>(currentPanel);
  if (page >= 1 && page < cursors::kCount) {
    PositivepanelsXAxis -= kPageWidth;
    co_await Slide(Cursores[page]);
  }
  SetButtonsInteractable(true);
  currentPanel += 1;
}

Sequence ShopMovement::Back() {
  const int page = static_cast<int>(currentPanel);
  if (page >= 2 && page <= cursors::kCount) {
    PositivepanelsXAxis += kPageWidth;
    co_await Slide(Cursores[page - 2]);
  }
  currentPanel -= 1;
  SetButtonsInteractable(true);
}
