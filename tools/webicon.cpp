// Writes the web build's app icons from the game's own pictures: the first ship on a rounded
// tile of the arena's colours, at the sizes the web app manifest lists.
//   webicon OUT_FOLDER   (writes icon-192.png and icon-512.png there)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "content/art/Art.h"
#include "platform/Assets.h"
#include "tools/ImageSheet.h"

namespace {

// A tile filled to the edges (maskable icons are cut to a circle or a squircle by the system),
// lighter toward the centre like the arena's floor.
void Tile(Sheet& s) {
  const float c = (s.w - 1) / 2.f;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      float d = std::hypot(x - c, y - c) / c;  // 0 at the centre, about 1.41 in the corners
      float k = std::clamp(1.f - d * 0.7f, 0.f, 1.f);
      uint8_t* p = &s.px[(y * s.w + x) * 4];
      p[0] = static_cast<uint8_t>(11 + 24 * k);
      p[1] = static_cast<uint8_t>(16 + 40 * k);
      p[2] = static_cast<uint8_t>(32 + 70 * k);
      p[3] = 255;
    }
}

bool Write(const std::string& path, int size) {
  Sheet sheet{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  Tile(sheet);
  // The ship inside the safe circle of a maskable icon (the middle 80 %).
  int box = size * 6 / 10;
  Place(sheet, Pictures::Get(Pictures::Find("cursor1")), (size - box) / 2, (size - box) / 2, box, box);
  SDL_Surface* surf =
      SDL_CreateRGBSurfaceWithFormatFrom(sheet.px.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
  bool ok = surf && IMG_SavePNG(surf, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "webicon: could not write %s: %s\n", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surf);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: webicon OUT_FOLDER\n");
    return 2;
  }
  RegisterArt();
  std::string dir = argv[1];
  bool ok = Write(dir + "/icon-192.png", 192) && Write(dir + "/icon-512.png", 512);
  return ok ? 0 : 1;
}
