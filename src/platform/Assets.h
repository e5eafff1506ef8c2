// Named pictures and sound clips. Content registers a generator for each; a backend calls it the
// first time it needs the asset, so headless runs that draw nothing never pay for the art.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // row-major from the top, bytes R, G, B, A in memory order
};

struct SoundClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono
  float Seconds() const { return sampleRate ? static_cast<float>(samples.size()) / sampleRate : 0.f; }
};

using PictureId = int;  // 0 is "no picture"

class Pictures {
 public:
  static PictureId Register(const std::string& name, std::function<PixelImage()> generate);
  static PictureId Find(const std::string& name);  // 0 when unknown
  static const std::string& Name(PictureId id);
  static const PixelImage& Get(PictureId id);  // generates on first use
  static int Count();
};

class Sounds {
 public:
  static void Register(const std::string& name, std::function<SoundClip()> generate);
  static bool Has(const std::string& name);
  static const SoundClip& Get(const std::string& name);  // generates on first use
  static std::vector<std::string> Names();
};
