// A picture of a fixed size (a replay keeps the screen it was recorded on) shown in an output of
// another size: scaled to fit, centred, with bars on the two sides it does not fill. The same
// placement takes the output's pointer back into the picture's pixels, so what is drawn and what
// is pressed agree.
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/Math.h"

struct PictureFit {
  // Where the picture lands in the output, in output pixels with rows from the top.
  int x = 0, y = 0, w = 0, h = 0;
  // Output pixels per picture pixel across and up (the rounding of w and h makes them differ by
  // a hair at most).
  float scaleX = 1, scaleY = 1;
  int pictureW = 0, pictureH = 0, outputW = 0, outputH = 0;

  static PictureFit Of(int pictureW, int pictureH, int outputW, int outputH) {
    PictureFit f;
    f.pictureW = pictureW;
    f.pictureH = pictureH;
    f.outputW = outputW;
    f.outputH = outputH;
    if (pictureW <= 0 || pictureH <= 0 || outputW <= 0 || outputH <= 0) {
      f.w = std::max(0, outputW);
      f.h = std::max(0, outputH);
      return f;
    }
    const double s = std::min(static_cast<double>(outputW) / pictureW, static_cast<double>(outputH) / pictureH);
    f.w = std::clamp(static_cast<int>(std::lround(pictureW * s)), 1, outputW);
    f.h = std::clamp(static_cast<int>(std::lround(pictureH * s)), 1, outputH);
    f.x = (outputW - f.w) / 2;
    f.y = (outputH - f.h) / 2;
    f.scaleX = static_cast<float>(f.w) / static_cast<float>(pictureW);
    f.scaleY = static_cast<float>(f.h) / static_cast<float>(pictureH);
    return f;
  }

  // The picture fills the output exactly: nothing to place.
  bool Identity() const { return x == 0 && y == 0 && w == outputW && h == outputH && w == pictureW && h == pictureH; }

  // A point of the output (pixels, origin at the bottom left, as the input has them) in the
  // picture's pixels (the same way up). Points on the bars land outside the picture.
  Vec2 ToPicture(Vec2 out) const {
    if (Identity() || scaleX <= 0 || scaleY <= 0) return out;
    const float fromTop = static_cast<float>(outputH) - out.y;
    return {(out.x - static_cast<float>(x)) / scaleX,
            static_cast<float>(pictureH) - (fromTop - static_cast<float>(y)) / scaleY};
  }
};
