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
#include "tools/ImageSheet.h"

namespace {

// Registers art and sounds, times the fetch of each picture and of the sounds as a whole, prints
// peak and loudness for each clip, then composes the pictures into a Sheet grid. Names, pictures
// and timings are matched by index, in the order ArtNames() gives. The backdrops and pictures go
// into the Sheet's bytes first; an SDL surface then borrows those bytes, so the labels are drawn
// over the finished art and the PNG is saved from the same buffer.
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
      // A sample of -32768 gives a peak of 32768, one above the 32767 used as full scale below.
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      sq += static_cast<double>(v) * v;
    }
    double rms = c.samples.empty() ? 0 : std::sqrt(sq / c.samples.size());
    // Both levels are raised to at least 1 before the logarithm, so silence or an empty clip
    // prints -90.31 dBFS instead of minus infinity.
    std::printf("  %-14s %6.2f s  peak %5d (%.2f dBFS)  rms %.2f dBFS\n", n.c_str(), c.Seconds(), peak,
                20 * std::log10(std::max(1, peak) / 32767.0), 20 * std::log10(std::max(1.0, rms) / 32767.0));
  }

  const int cols = 8, cell = 220, label = 26;
  // Rounds up so that a last, partly filled row gets its space: 17 pictures give (17 + 7) / 8 = 3
  // rows.
  const int rows = static_cast<int>((ArtNames().size() + cols - 1) / cols);
  Sheet sheet{cols * cell, rows * (cell + label), {}};
  // Fill, Rect and Place index px directly, so it must have its full size before the first of them
  // runs.
  sheet.px.resize(static_cast<size_t>(sheet.w) * sheet.h * 4);
  // Fill also sets alpha to 255, which Rect and Place leave alone; without it the sheet would be
  // transparent.
  sheet.Fill(10, 15, 30);

  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
    return 1;
  }
  // A missing font is no error: the sheet is still written, without labels.
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 14);

  for (size_t i = 0; i < images.size(); ++i) {
    int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
    // Cell backdrop with a faint frame, then the picture and its small copy (44 px) in the corner.
    sheet.Rect(cx + 2, cy + 2, cx + cell - 2, cy + cell + label - 2, 18, 24, 44);
    sheet.Rect(cx + 4, cy + 4, cx + cell - 4, cy + cell - 4, 10, 15, 30);
    // This box ends at cy + 168, where the small copy's box begins, so the two never overlap.
    Place(sheet, *images[i], cx + 8, cy + 8, cell - 16, cell - 60);
    Place(sheet, *images[i], cx + cell - 52, cy + cell - 52, 44, 44);
    std::printf("  %-20s %4d x %-4d %7.2f ms\n", ArtNames()[i].c_str(), images[i]->width, images[i]->height,
                pictureMs[i]);
  }

  // The surface points at sheet.px and copies nothing, so px must not be resized or freed before
  // surf is.
  SDL_Surface* surf =
      SDL_CreateRGBSurfaceWithFormatFrom(sheet.px.data(), sheet.w, sheet.h, 32, sheet.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (font) {
    for (size_t i = 0; i < images.size(); ++i) {
      int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
      std::string text = ArtNames()[i] + "  " + std::to_string(images[i]->width) + "x" +
                         std::to_string(images[i]->height);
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
