// Numbers the round shows beside its bars: the ship's health on the health bar, with the share
// above full health (after a medkit) drawn over the full bar so it is never hidden, and the
// career's kills against the level's target under the level bar.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"

// "14 / 20": health rounded up, so a ship that is still alive never reads 0.
std::string HealthNumberText(float current, float full);
// The part of the bar over full health: 0 up to full health, 1 at twice full health.
float OverFullShare(float current, float full);

class HealthReadout : public Behaviour {
 public:
  const float* current = nullptr;  // the keeper's health values
  const float* full = nullptr;
  Handle<TextLabel> number;
  Handle<TextLabel> shadow;  // the same text, drawn under it
  Handle<Image> overFill;
  void LateUpdate() override;
};

// "3 / 8".
std::string KillCountText(float kills, float target);

class KillCounter : public Behaviour {
 public:
  Handle<TextLabel> text;
  void LateUpdate() override;
};
