#include "play/HealthFlash.h"

#include "platform/Time.h"
#include "state/HealthScriptStatics.h"

void HealthFlash::LateUpdate() {
  const float now = HealthScriptStatics::currentHelth;
  if (!seen_) {
    seen_ = true;
    last_ = now;
  }
  if (now != last_) {
    tint_ = now < last_ ? Color{1, 0.25f, 0.25f, 1} : Color{0.35f, 1, 0.45f, 1};
    since_ = Time::time;
    flashing_ = true;
    last_ = now;
  }
  if (!flashing_) return;
  const float t = mathf::Clamp01(static_cast<float>(Time::time - since_) / kLength);
  const Color white = Color::White();
  skin->color = {tint_.r + (white.r - tint_.r) * t, tint_.g + (white.g - tint_.g) * t,
                 tint_.b + (white.b - tint_.b) * t, skin->color.a};
  if (t >= 1) flashing_ = false;
}
