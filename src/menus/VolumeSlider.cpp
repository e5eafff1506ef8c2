/*
 * Turns drags along the bar and steps from its buttons into a setting in tenths. Both go through
 * SetValue, which clamps, stores and applies a changed value; Update redraws every frame, so a
 * change made elsewhere shows too.
 */
#include "menus/VolumeSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"

int VolumeSlider::Value() const { return setting ? feel_settings::Get(*setting) : 0; }

int VolumeSlider::ValueAt(float fraction) {
  return static_cast<int>(std::lround(std::clamp(fraction, 0.f, 1.f) * 10.f));
}

std::string VolumeSlider::Caption(const std::string& name, int tenths) {
  return name + " " + std::to_string(tenths * 10) + " %";
}

void VolumeSlider::SetValue(int tenths) {
  if (!setting) return;
  tenths = std::clamp(tenths, setting->lowest, setting->highest);
  // A thumb held still ends here, so the setting is not stored again every frame.
  if (tenths == Value()) return;
  feel_settings::Set(*setting, tenths);
  feel_settings::ApplyVolumes();
  Show();
}

void VolumeSlider::Step(int tenths) { SetValue(Value() + tenths); }

void VolumeSlider::Update() {
  InputState& in = Input::State();
  // Only the press has to land on the track; after that the pointer may leave the bar and still
  // drag until released.
  if (in.pointerPressed && track && Engine::Exists()) dragging_ = Engine::Get().ButtonAt(in.pointer) == track.Get();
  if (!in.pointerHeld) dragging_ = false;
  if (dragging_ && track) {
    const Vec3 at = Camera::ScreenToWorldPoint({in.pointer.x, in.pointer.y, 0});
    const float width = trackWidth * std::abs(track->Object().LossyScale().x);
    // With a width of 4 centred on x = 1, left is -1; a pointer at 2 gives 0.75, which ValueAt
    // rounds to 8.
    const float left = track->Object().Position().x - width / 2;
    const int before = Value();
    if (width > 0) SetValue(ValueAt((at.x - left) / width));
    if (sample && Value() != before) sample->Play();
  }
  Show();
}

void VolumeSlider::Show() {
  const float f = static_cast<float>(Value()) / 10.f;
  if (fill) fill->fillAmount = f;
  if (knob) {
    const Vec3 p = knob->LocalPosition();
    const float x = (f - 0.5f) * trackWidth;
    if (p.x != x) knob->SetLocalPosition({x, p.y, p.z});
  }
  if (caption) caption->text = Caption(name, Value());
}
