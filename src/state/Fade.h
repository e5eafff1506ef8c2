// A fade of a sprite's alpha over some seconds of game time, stepped once a frame by a sequence:
//   for (const Fade fade{0, 1, kFadeSeconds}; fade.Step(blackPhoto);) co_await NextFrame{};
// The alpha follows from + (to - from) * elapsed / seconds; the end value is the caller's to set.
#pragma once
#include "platform/Render.h"
#include "platform/Time.h"

struct Fade {
  float from, to, seconds;
  double start = Time::time;

  // While the fade lasts: gives the sprite (if any) this moment's alpha and returns true.
  bool Step(SpriteRenderer* sprite) const {
    if (Time::time >= start + seconds) return false;
    if (sprite) sprite->color.a = from + (to - from) * static_cast<float>((Time::time - start) / seconds);
    return true;
  }
};
