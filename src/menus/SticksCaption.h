// The How to Play page's sticks caption and picture follow the left-handed setting, as the
// options page's do: which thumb moves and which aims, and the picture mirrored for a left hand.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"

class SticksCaption : public Behaviour {
 public:
  Handle<TextLabel> moveLine;
  Handle<TextLabel> aimLine;
  ObjectHandle picture;

  static std::string MoveLine(bool leftHanded);
  static std::string AimLine(bool leftHanded);

  void Update() override;

 private:
  int shownFor_ = -1;  // the hand last shown: 0 right, 1 left, -1 none yet
};
