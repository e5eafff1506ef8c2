/*
 * Adds keyboard steering to the shared ship. FixedUpdate runs the shared schemes first, then
 * handles Space and steers by keyboard if that scheme is on. Update remembers a Space press from a
 * frame without a step, using steppedThisFrame_ to tell.
 */
#include "play/PlayerScriptEM.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "state/OptionsScriptStatics.h"

bool PlayerScriptEM::StartsRightStick(float x) const { return x > static_cast<float>(Screen::width / 2); }

void PlayerScriptEM::FixedUpdate() {
  steppedThisFrame_ = true;
  if (!SteerByScheme()) {
    spaceKept_ = false;  // a press kept from before the ship was destroyed ends with its round
    return;
  }
  if (Input::GetKeyDown(Key::Space) || spaceKept_) OptionsScriptStatics::SetScheme(ControlScheme::kKeyboard);
  spaceKept_ = false;
  // The shared switch does nothing for the keyboard scheme, so it is steered here.
  if (OptionsScriptStatics::Scheme() == ControlScheme::kKeyboard)
    PcControlling((PointerInWorld() - Object().Position()).Normalized());
}

void PlayerScriptEM::Update() {
  if (PlayerScriptEMStatics::playerKilled) spaceKept_ = false;
  else if (!steppedThisFrame_ && Input::GetKeyDown(Key::Space)) spaceKept_ = true;
  // Cleared only after the test above has read it, ready for the next frame's steps.
  steppedThisFrame_ = false;
  ShipBase::Update();
}

void PlayerScriptEM::PcControlling(Vec3 d) {
  const float angle = mathf::AngleOf(d.x, d.y);
  playerRotation->SetRotation(angle);
  const Vec3 axes{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"), 0};
  Object().SetPosition(Object().Position() + axes * kKeyboardSpeed * Time::deltaTime);
  if (Input::GetMouseButton(0) && Time::time > nextShotTime) Shot(angle, d.XY() * kKeyboardShotSpeed * Time::deltaTime);
  outSider1->SetActive(false);
  outSider2->SetActive(false);
}
