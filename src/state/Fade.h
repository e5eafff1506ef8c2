// A fade of a sprite's alpha over some seconds of game time, stepped once a frame:
//   co_await Fade(blackPhoto, 0, 1, kFadeSeconds);
// The alpha follows from + (to - from) * elapsed / seconds; the end value is the caller's to set.
#pragma once
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

inline Sequence Fade(Handle<SpriteRenderer> sprite, float from, float to, float seconds) {
  return Tween(from, to, seconds, [sprite](float alpha) {
    if (SpriteRenderer* s = sprite) s->color.a = alpha;
  });
}
