/*
 * Each frame shows or hides the prompt, calling SetActive just when its state must change.
 */
#include "menus/TurnDevicePrompt.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"

bool TurnDevicePrompt::Wanted() { return Screen::touch && Screen::Portrait(); }

void TurnDevicePrompt::Update() {
  const bool show = Wanted();
  if (prompt && prompt->ActiveSelf() != show) prompt->SetActive(show);
}
