// Text textures for labels: rendered once per (string, pixel size, weight) at the size they show
// on screen, kept while they are drawn and let go some frames after they stop being drawn.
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
  int64_t frame_ = 0;
  bool ttfStarted_ = false;
  int built_ = 0;
};
