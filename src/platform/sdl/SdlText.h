// Text textures for labels: rendered once per (string, pixel size, weight) at the size they show
// on screen, kept while they are drawn and let go some frames after they stop being drawn. A label
// whose scale keeps changing (a pulse, a panel growing in) takes sizes from a ladder of 10% steps
// instead, so its animation reuses a handful of textures.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/Render.h"

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  static constexpr int64_t kKeepFrames = 120;
  static constexpr size_t kMaxEntries = 1024;

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool Ready() const { return fonts_[0] != nullptr; }
  // White text, line height about `pixelHeight`; null for empty text or when no font loaded.
  const Entry* Get(const std::string& text, int pixelHeight, bool bold, TextAlign align);
  // The pixel size to render a label at, given the size it is drawn at and its scale this frame:
  // the drawn size rounded while the scale has held still for a few frames, a ladder step while
  // it changes. `steady` tells which.
  int PixelHeightFor(uint64_t label, float drawnPixels, float scale, bool& steady);
  static constexpr int64_t kSettleFrames = 10;
  // Once a frame: drops what was not drawn for a while.
  void EndFrame();

  int Built() const { return built_; }
  size_t Size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, bool, int>;
  void EvictOldest();

  SDL_Renderer* renderer_;
  TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold
  float heightPerPoint_[2] = {1.f, 1.f};
  std::map<Key, Entry> entries_;
  struct ScaleSeen {
    float scale = 1;
    int64_t changed = 0, seen = 0;
  };
  std::map<uint64_t, ScaleSeen> scales_;
  int64_t frame_ = 0;
  bool ttfStarted_ = false;
  int built_ = 0;
};
