#include "play/HealthFlash.h"

#include "state/HealthScriptStatics.h"

void HealthFlash::LateUpdate() {
  const float now = HealthScriptStatics::currentHelth;
  if (!seen_) {
    seen_ = true;
    last_ = now;
  }
  if (now != last_) {
    // A new change starts the flash again from its own tint (a fresh flash is not due again this frame).
    flash_ = Flash(now < last_ ? Color{1, 0.25f, 0.25f, 1} : Color{0.35f, 1, 0.45f, 1});
    last_ = now;
  }
  flash_.RunIfDue();
}

Sequence HealthFlash::Flash(Color tint) {
  // The skin's alpha is not the flash's: a fade of the ship keeps its own.
  auto paint = [this](Color c) { skin->color = {c.r, c.g, c.b, skin->color.a}; };
  co_await Tween(tint, Color::White(), kLength, paint);
  paint(Color::White());
}
