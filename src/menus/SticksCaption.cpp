/*
 * Each frame compares the left-handed setting with the hand last shown, and rewrites the two lines
 * and the picture's mirroring on a difference.
 */
#include "menus/SticksCaption.h"

#include <cmath>

#include "state/FeelSettings.h"

std::string SticksCaption::MoveLine(bool leftHanded) {
  return leftHanded ? "right thumb moves the ship" : "left thumb moves the ship";
}
std::string SticksCaption::AimLine(bool leftHanded) {
  return leftHanded ? "left thumb aims and fires" : "right thumb aims and fires";
}

void SticksCaption::Update() {
  const bool left = feel_settings::On(feel_settings::kLeftHanded);
  if (shownFor_ == static_cast<int>(left)) return;
  shownFor_ = static_cast<int>(left);
  if (moveLine) moveLine->text = MoveLine(left);
  if (aimLine) aimLine->text = AimLine(left);
  if (picture) {
    const Vec3 s = picture->LocalScale();
    // Taking the magnitude first lets the hand alone decide the sign: -2 becomes 2 for the right
    // hand.
    picture->SetLocalScale({left ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
  }
}
