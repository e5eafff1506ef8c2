/*
 * Get renders a string at a pixel size into a texture and keeps it in entries_, keyed by
 * everything that alters the pixels. PixelHeightFor chooses the size a caller should ask Get for,
 * remembering each label's scale in scales_. Both maps are stamped with frame_, which EndFrame
 * advances, so ages count in frames and EndFrame has to run once per frame. Without a regular
 * font, Get returns null for every request.
 */
#include "platform/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/Engine.h"

namespace {
const char* const kFontPaths[2][3] = {
    {"assets/fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     "/usr/share/fonts/TTF/DejaVuSans.ttf"},
    {"assets/fonts/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"},
};
// Fonts are opened and measured at this size; Get then resizes the same font object for each
// render.
constexpr int kProbePoints = 100;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    Engine::Log(std::string("text is off: the font library did not start (") + TTF_GetError() + ")");
    return;
  }
  ttfStarted_ = true;
  for (int b = 0; b < 2; ++b) {
    // The first path that opens wins, so a font in assets comes before the system's copies.
    for (const char* path : kFontPaths[b]) {
      fonts_[b] = TTF_OpenFont(path, kProbePoints);
      if (fonts_[b]) break;
    }
  }
  // The regular font is required: a bold one found alone is closed again, so fonts_[0] by itself
  // tells whether text can be drawn.
  if (!fonts_[0]) {
    Engine::Log("text is off: DejaVuSans.ttf was not found (install fonts-dejavu-core)");
    if (fonts_[1]) TTF_CloseFont(fonts_[1]);
    fonts_[1] = nullptr;
    return;
  }
  // Pixels of line height per point. If a font measures 117 pixels at 100 points the ratio is
  // 1.17, and Get turns a request for 48 pixels into 41 points.
  for (int b = 0; b < 2; ++b)
    if (fonts_[b]) heightPerPoint_[b] = static_cast<float>(TTF_FontHeight(fonts_[b])) / kProbePoints;
}

TextCache::~TextCache() {
  // The textures belong to the cache and go before the fonts and the library. The renderer must
  // still exist here, because SDL frees a renderer's textures along with it.
  for (auto& [k, e] : entries_) SDL_DestroyTexture(e.texture);
  for (auto* f : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelHeight, bool bold, TextAlign align) {
  if (text.empty() || !fonts_[0] || pixelHeight < 1) return nullptr;
  pixelHeight = std::min(pixelHeight, 1024);
  const bool multiline = text.find('\n') != std::string::npos;
  // Alignment changes the picture only when there are several lines, so single-line text shares
  // one entry whatever its alignment.
  Key key{text, pixelHeight, bold, multiline ? static_cast<int>(align) : 0};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // Bold text falls back to the regular font when no bold one was opened.
  int b = bold && fonts_[1] ? 1 : 0;
  TTF_Font* font = fonts_[b];
  int points = std::max(1, static_cast<int>(std::lround(pixelHeight / heightPerPoint_[b])));
  TTF_SetFontSize(font, points);
  SDL_Surface* surface = nullptr;
  if (multiline) {
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 breaks lines at newlines only.
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  }
  if (!surface) return nullptr;
  Entry e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.width = surface->w;
  e.height = surface->h;
  e.lastUsed = frame_;
  SDL_FreeSurface(surface);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  ++built_;
  // Room is made before inserting. If every entry was used this frame nothing is evicted, and the
  // map grows past kMaxEntries.
  if (entries_.size() >= kMaxEntries) EvictOldest();
  // Map nodes stay put, so the pointer survives later insertions until this entry is evicted or
  // swept.
  return &entries_.emplace(std::move(key), e).first->second;
}

int TextCache::PixelHeightFor(uint64_t label, float drawnPixels, float scale, bool& steady) {
  auto [it, fresh] = scales_.try_emplace(label);
  ScaleSeen& s = it->second;
  // A label seen for the first time counts as settled: most never change scale.
  if (fresh) s = {scale, frame_ - kSettleFrames, frame_};
  if (s.scale != scale) {
    s.scale = scale;
    s.changed = frame_;
  }
  s.seen = frame_;
  // Sizes under one pixel count as steady too, which keeps zero out of the logarithm below.
  steady = frame_ - s.changed >= kSettleFrames || drawnPixels < 1;
  if (steady) return static_cast<int>(std::lround(drawnPixels));
  // Rounds to the nearest whole power of 1.1: drawn heights of 40 to 43 pixels all give 1.1^39,
  // which is 41.
  return static_cast<int>(std::lround(std::pow(1.1f, std::round(std::log(drawnPixels) / std::log(1.1f)))));
}

void TextCache::EvictOldest() {
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
  // Never one drawn this frame: the frame's drawing still refers to it.
  if (oldest != entries_.end() && oldest->second.lastUsed != frame_) {
    SDL_DestroyTexture(oldest->second.texture);
    entries_.erase(oldest);
  }
}

void TextCache::EndFrame() {
  ++frame_;
  // Sweeps run every 30th frame, so an entry can outlive kKeepFrames a little: one last used in
  // frame 10 is freed in frame 150.
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // A label forgotten here counts as new, and so as settled, when it shows up again.
  for (auto it = scales_.begin(); it != scales_.end();)
    it = frame_ - it->second.seen > kKeepFrames ? scales_.erase(it) : std::next(it);
}
