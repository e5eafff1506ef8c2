// Writes a contact sheet of every registered picture on the arena's dark background, each with its
// name and a small copy (to judge readability at play size), and reports how long generating all
// pictures and all sounds takes.
//   artsheet [out.png]   (default art-sheet.png)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "platform/Assets.h"

namespace {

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
void Place(Sheet& s, const PixelImage& img, int bx, int by, int bw, int bh) {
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

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "art-sheet.png";
  using Clock = std::chrono::steady_clock;

  auto t0 = Clock::now();
  RegisterArt();
  RegisterSounds();
  auto t1 = Clock::now();
  std::vector<const PixelImage*> images;
  std::vector<double> pictureMs;
  for (const std::string& n : ArtNames()) {
    auto start = Clock::now();
    images.push_back(&Pictures::Get(Pictures::Find(n)));
    pictureMs.push_back(Ms(Clock::now() - start));
  }
  auto t2 = Clock::now();
  size_t samples = 0;
  for (const std::string& n : SoundNames()) samples += Sounds::Get(n).samples.size();
  auto t3 = Clock::now();
  std::printf("register: %.2f ms\n", Ms(t1 - t0));
  std::printf("pictures: %zu generated in %.1f ms\n", images.size(), Ms(t2 - t1));
  std::printf("sounds:   %zu generated in %.1f ms (%.1f s of audio)\n", SoundNames().size(), Ms(t3 - t2),
              samples / 44100.0);
  for (const std::string& n : SoundNames()) {
    const SoundClip& c = Sounds::Get(n);
    int peak = 0;
    double sq = 0;
    for (int16_t v : c.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      sq += static_cast<double>(v) * v;
    }
    double rms = c.samples.empty() ? 0 : std::sqrt(sq / c.samples.size());
    std::printf("  %-14s %6.2f s  peak %5d (%.2f dBFS)  rms %.2f dBFS\n", n.c_str(), c.Seconds(), peak,
                20 * std::log10(std::max(1, peak) / 32767.0), 20 * std::log10(std::max(1.0, rms) / 32767.0));
  }

  const int cols = 8, cell = 220, label = 26;
  const int rows = static_cast<int>((ArtNames().size() + cols - 1) / cols);
  Sheet sheet{cols * cell, rows * (cell + label), {}};
  sheet.px.resize(static_cast<size_t>(sheet.w) * sheet.h * 4);
  sheet.Fill(10, 15, 30);

  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 14);

  for (size_t i = 0; i < images.size(); ++i) {
    int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
    // Cell backdrop with a faint frame, then the picture and its small copy (44 px) in the corner.
    sheet.Rect(cx + 2, cy + 2, cx + cell - 2, cy + cell + label - 2, 18, 24, 44);
    sheet.Rect(cx + 4, cy + 4, cx + cell - 4, cy + cell - 4, 10, 15, 30);
    Place(sheet, *images[i], cx + 8, cy + 8, cell - 16, cell - 60);
    Place(sheet, *images[i], cx + cell - 52, cy + cell - 52, 44, 44);
    std::printf("  %-20s %4d x %-4d %7.2f ms\n", ArtNames()[i].c_str(), images[i]->width, images[i]->height,
                pictureMs[i]);
  }

  SDL_Surface* surf =
      SDL_CreateRGBSurfaceWithFormatFrom(sheet.px.data(), sheet.w, sheet.h, 32, sheet.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (font) {
    for (size_t i = 0; i < images.size(); ++i) {
      int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
      std::string text = ArtNames()[i] + "  " + std::to_string(images[i]->width) + "x" + std::to_string(images[i]->height);
      SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{200, 230, 255, 255});
      if (!t) continue;
      SDL_Rect dst{cx + 8, cy + cell - 2, t->w, t->h};
      SDL_BlitSurface(t, nullptr, surf, &dst);
      SDL_FreeSurface(t);
    }
    TTF_CloseFont(font);
  }
  int rc = IMG_SavePNG(surf, out);
  SDL_FreeSurface(surf);
  TTF_Quit();
  SDL_Quit();
  if (rc != 0) {
    std::fprintf(stderr, "could not write %s: %s\n", out, SDL_GetError());
    return 1;
  }
  std::printf("wrote %s (%d x %d)\n", out, sheet.w, sheet.h);
  return 0;
}
