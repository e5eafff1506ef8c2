// An RGBA picture to compose art into, for the developer tools that write PNG files from the
// game's own pictures (the art contact sheet, the web build's icons).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Assets.h"

struct Sheet {
  int w, h;
  std::vector<uint8_t> px;  // RGBA
  void Fill(uint8_t r, uint8_t g, uint8_t b) {
    for (int i = 0; i < w * h; ++i) {
      px[i * 4] = r;
      px[i * 4 + 1] = g;
      px[i * 4 + 2] = b;
      px[i * 4 + 3] = 255;
    }
  }
  void Rect(int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
        uint8_t* d = &px[(y * w + x) * 4];
        d[0] = r;
        d[1] = g;
        d[2] = b;
      }
  }
};

// Draws `img` scaled to fit a box (area-averaged when shrinking), composited over the sheet.
inline void Place(Sheet& s, const PixelImage& img, int bx, int by, int bw, int bh) {
  if (img.width == 0 || img.height == 0) return;
  float k = std::min({static_cast<float>(bw) / img.width, static_cast<float>(bh) / img.height, 1.5f});
  int dw = std::max(1, static_cast<int>(img.width * k)), dh = std::max(1, static_cast<int>(img.height * k));
  int ox = bx + (bw - dw) / 2, oy = by + (bh - dh) / 2;
  const uint8_t* src = reinterpret_cast<const uint8_t*>(img.rgba.data());
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      float sx0 = x / k, sx1 = (x + 1) / k, sy0 = y / k, sy1 = (y + 1) / k;
      float acc[4] = {0, 0, 0, 0}, wsum = 0;
      for (int yy = static_cast<int>(sy0); yy < std::min(img.height, static_cast<int>(std::ceil(sy1))); ++yy)
        for (int xx = static_cast<int>(sx0); xx < std::min(img.width, static_cast<int>(std::ceil(sx1))); ++xx) {
          const uint8_t* p = &src[(yy * img.width + xx) * 4];
          float a = p[3] / 255.f;
          acc[0] += p[0] * a;
          acc[1] += p[1] * a;
          acc[2] += p[2] * a;
          acc[3] += a;
          wsum += 1;
        }
      if (wsum == 0) continue;
      int tx = ox + x, ty = oy + y;
      if (tx < 0 || ty < 0 || tx >= s.w || ty >= s.h) continue;
      uint8_t* d = &s.px[(ty * s.w + tx) * 4];
      float a = acc[3] / wsum;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(std::clamp(acc[c] / wsum + d[c] * (1 - a), 0.f, 255.f));
    }
}
