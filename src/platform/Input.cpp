/*
 * Ages the shared InputState from one frame to the next and answers the queries that take more
 * than a field read. BeginFrame has to run before the new events are written, since it wipes the
 * one-frame flags.
 */
#include "platform/Input.h"

#include <algorithm>
#include <stdexcept>

void InputState::BeginFrame() {
  pointerPressed = pointerReleased = false;
  focusLost = focusGained = false;
  std::fill(std::begin(keyPressed), std::end(keyPressed), false);
  std::erase_if(touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches)
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
}

Key KeyForPad(PadButton b) {
  switch (b) {
    case PadButton::A: return Key::Space;
    case PadButton::B:
    case PadButton::Back:
    case PadButton::Start: return Key::Escape;
    case PadButton::Up: return Key::Up;
    case PadButton::Down: return Key::Down;
    case PadButton::Left: return Key::Left;
    case PadButton::Right: return Key::Right;
  }
  return Key::Escape;
}

int Input::TouchCount() {
  return static_cast<int>(
      std::count_if(state_.touches.begin(), state_.touches.end(), [](const Touch& t) { return !t.onButton; }));
}

Touch Input::GetTouch(int i) {
  // The && stops before i-- on a button's touch, so indexes match TouchCount: with touches button,
  // free, free, GetTouch(1) returns the third.
  for (const Touch& t : state_.touches)
    if (!t.onButton && i-- == 0) return t;
  throw std::out_of_range("no touch at that index");
}

float Input::GetAxis(const std::string& name) {
  int axis;
  float keys;
  auto held = [](Key k) { return state_.keyHeld[static_cast<int>(k)] ? 1.f : 0.f; };
  if (name == "Horizontal") {
    axis = 0;
    // Arrow and letter on one side count once and opposite sides cancel: Right and D against Left
    // give 1 - 1 = 0.
    keys = std::max(held(Key::Right), held(Key::D)) - std::max(held(Key::Left), held(Key::A));
  } else if (name == "Vertical") {
    axis = 1;
    keys = std::max(held(Key::Up), held(Key::W)) - std::max(held(Key::Down), held(Key::S));
  } else {
    return 0;
  }
  // Right held with the stick at 0.5 sums to 1.5, clamped to 1.
  float v = keys + (state_.axisOverridden[axis] ? state_.axisOverride[axis] : 0.f);
  return mathf::Clamp(v, -1.f, 1.f);
}
