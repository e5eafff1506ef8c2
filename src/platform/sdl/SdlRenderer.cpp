#include "platform/sdl/SdlRenderer.h"

#ifndef ARENA_NO_SDL_IMAGE
#include <SDL_image.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/Camera.h"
#include "platform/KeyFocus.h"
#include "platform/OutputFile.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {
enum Kind { kSprite, kLabel, kParticle, kImage, kBareButton, kFocusRing };
constexpr int kWorldLayer = -1000000;  // the world sorts before every widget layer

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool Visible(const Component& c) {
  const SceneObject& o = c.Object();
  return c.enabled && o.ActiveInHierarchy();
}

// How a button's face shows its state: darker while held, greyed and faded when not interactable.
Color ButtonTint(const Button& b, Color c) {
  if (!b.interactable) {
    float grey = (c.r + c.g + c.b) / 3.f;
    return {mathf::Lerp(c.r, grey, 0.8f) * 0.6f, mathf::Lerp(c.g, grey, 0.8f) * 0.6f,
            mathf::Lerp(c.b, grey, 0.8f) * 0.6f, c.a * 0.6f};
  }
  if (b.pressed) return {c.r * 0.65f, c.g * 0.65f, c.b * 0.65f, c.a};
  return c;
}
constexpr float kPressedScale = 0.94f;
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool toWindow)
    : renderer_(renderer), toWindow_(toWindow), text_(renderer) {
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  Uint32 px = 0xffffffffu;
  if (white_) {
    SDL_UpdateTexture(white_, nullptr, &px, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    pageSize_ = std::min({pageSize_, info.max_texture_width, info.max_texture_height});
}

SdlRenderer::~SdlRenderer() {
  for (auto& pg : pages_) SDL_DestroyTexture(pg.texture);
  for (auto* t : ownTextures_) SDL_DestroyTexture(t);
  if (white_) SDL_DestroyTexture(white_);
  if (frame_) SDL_DestroyTexture(frame_);
}

namespace {
// Half the size in each direction, averaging 2x2 blocks with their alpha as weight.
void Halve(const std::vector<uint32_t>& src, int w, int h, std::vector<uint32_t>& dst, int& dw, int& dh) {
  dw = std::max(1, w / 2);
  dh = std::max(1, h / 2);
  dst.assign(static_cast<size_t>(dw) * dh, 0);
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          int sx = std::min(w - 1, x * 2 + i), sy = std::min(h - 1, y * 2 + j);
          uint8_t b[4];
          std::memcpy(b, &src[static_cast<size_t>(sy) * w + sx], 4);
          float a = b[3] / 255.f;
          acc[0] += b[0] * a;
          acc[1] += b[1] * a;
          acc[2] += b[2] * a;
          acc[3] += a;
        }
      uint8_t out[4] = {0, 0, 0, 0};
      if (acc[3] > 0) {
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(std::min(255.f, acc[c] / acc[3])));
        out[3] = static_cast<uint8_t>(std::lround(acc[3] * 255.f / 4));
      }
      std::memcpy(&dst[static_cast<size_t>(y) * dw + x], out, 4);
    }
}
}  // namespace

// Pictures share atlas pages so that sprites of different pictures draw in one batch. Each sits
// in a border of its own edge pixels, so smooth sampling at its edge never reaches a neighbour.
SdlRenderer::Region SdlRenderer::Pack(const std::vector<uint32_t>& pixels, int w, int h) {
  constexpr int kPad = 2;
  const int pw = w + 2 * kPad, ph = h + 2 * kPad;
  auto make = [&](int tw, int th) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
  };
  if (pw > pageSize_ || ph > pageSize_) {
    SDL_Texture* t = make(w, h);
    if (!t) return {};
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    ++packed_;
    ownTextures_.push_back(t);
    return {t, 0, 0, 1, 1};
  }
  Page* page = pages_.empty() ? nullptr : &pages_.back();
  if (page && page->x + pw > pageSize_) {
    page->y += page->rowHeight;
    page->x = page->rowHeight = 0;
  }
  if (!page || page->y + ph > pageSize_) {
    SDL_Texture* t = make(pageSize_, pageSize_);
    if (!t) return {};
    pages_.push_back({t});
    page = &pages_.back();
  }
  std::vector<uint32_t> padded(static_cast<size_t>(pw) * ph);
  for (int y = 0; y < ph; ++y) {
    int sy = std::clamp(y - kPad, 0, h - 1);
    for (int x = 0; x < pw; ++x)
      padded[static_cast<size_t>(y) * pw + x] = pixels[static_cast<size_t>(sy) * w + std::clamp(x - kPad, 0, w - 1)];
  }
  SDL_Rect at{page->x, page->y, pw, ph};
  SDL_UpdateTexture(page->texture, &at, padded.data(), pw * 4);
  ++packed_;
  const float n = static_cast<float>(pageSize_);
  Region r{page->texture, (at.x + kPad) / n, (at.y + kPad) / n, (at.x + kPad + w) / n, (at.y + kPad + h) / n};
  page->x += pw;
  page->rowHeight = std::max(page->rowHeight, ph);
  return r;
}

SdlRenderer::Region SdlRenderer::TextureFor(PictureId id, float across, float up) {
  const Region white{white_, 0, 0, 1, 1};
  if (id <= 0 || id > Pictures::Count()) return white;
  if (static_cast<size_t>(id) >= textures_.size()) textures_.resize(static_cast<size_t>(id) + 1);
  Uploaded& u = textures_[static_cast<size_t>(id)];
  const PixelImage& img = Pictures::Get(id);
  if (u.source != &img) {
    // A picture generated again: its old atlas room is simply left unused.
    for (int l = 0; l < kLevels; ++l) {
      u.level[l] = {};
      u.pixels[l].clear();
      u.w[l] = u.h[l] = 0;
    }
    u.source = &img;
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() < static_cast<size_t>(img.width) * img.height)
      return white;
    u.pixels[0] = img.rgba;
    u.w[0] = img.width;
    u.h[0] = img.height;
  }
  if (u.w[0] == 0) return white;
  // A fitted picture is shown larger or smaller than it is laid out: the copy is chosen by the
  // pixels it covers on the output.
  across *= fit_.scaleX;
  up *= fit_.scaleY;
  // The smallest copy still at least as large as the sprite on screen.
  int level = 0;
  while (level + 1 < kLevels && u.w[0] >> (level + 1) >= std::max(across, 8.f) &&
         u.h[0] >> (level + 1) >= std::max(up, 8.f))
    ++level;
  for (int l = 1; l <= level; ++l)
    if (u.pixels[l].empty()) Halve(u.pixels[l - 1], u.w[l - 1], u.h[l - 1], u.pixels[l], u.w[l], u.h[l]);
  if (!u.level[level].texture) {
    u.level[level] = Pack(u.pixels[level], u.w[level], u.h[level]);
    if (!u.level[level].texture) {
      Engine::Log("picture \"" + Pictures::Name(id) + "\" could not become a texture: " + SDL_GetError());
      u.level[level] = white;
    }
  }
  return u.level[level];
}

SdlRenderer::Placement SdlRenderer::Place(Vec2 c, Vec2 half, float degrees, bool flipX, bool flipY) const {
  Vec3 s = Camera::WorldToScreenPoint({c.x + shift_.x, c.y + shift_.y, 0});
  float r = degrees * mathf::Deg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  Placement p;
  p.cx = s.x;
  p.cy = height_ - s.y;
  // Screen y points down, so world y components change sign.
  p.ax = cs * half.x * ppu_;
  p.ay = -sn * half.x * ppu_;
  p.bx = -sn * half.y * ppu_;
  p.by = -cs * half.y * ppu_;
  // Turned a quarter, the quad lies along the screen's axes again, and SDL's software renderer
  // then draws it as an unturned rectangle copy (its texture's axes swapped). A hundredth of a
  // pixel off the axis keeps it a pair of triangles, drawn as turned.
  constexpr float kOffAxis = 1e-2f;
  if (std::abs(p.ax) < kOffAxis && std::abs(p.by) < kOffAxis && p.ay != 0) p.ax = kOffAxis;
  p.flipX = flipX;
  p.flipY = flipY;
  return p;
}

void SdlRenderer::SetBatchTexture(const Region& r, bool additive) {
  if (r.texture != batchTexture_ || additive != batchAdditive_) Flush();
  batchTexture_ = r.texture;
  batchAdditive_ = additive;
  region_ = r;
}

void SdlRenderer::Flush() {
  if (!indices_.empty()) {
    Command c{Command::kGeometry};
    c.texture = batchTexture_;
    c.additive = batchAdditive_;
    c.firstVertex = static_cast<int>(frameVertices_.size());
    c.vertexCount = static_cast<int>(vertices_.size());
    c.firstIndex = static_cast<int>(frameIndices_.size());
    c.indexCount = static_cast<int>(indices_.size());
    frameVertices_.insert(frameVertices_.end(), vertices_.begin(), vertices_.end());
    frameIndices_.insert(frameIndices_.end(), indices_.begin(), indices_.end());
    commands_.push_back(c);
  }
  vertices_.clear();
  indices_.clear();
}

uint64_t SdlRenderer::FrameHash() const {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the bytes
  auto mix = [&h](const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  int w = 0, hgt = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &hgt);
  const int sizes[] = {w, hgt, packed_, text_.Built()};
  mix(sizes, sizeof sizes);
  for (const Command& c : commands_) {
    const int kind = c.kind, additive = c.additive;
    mix(&kind, sizeof kind);
    mix(&c.texture, sizeof c.texture);  // NOLINT(bugprone-sizeof-expression): the texture's address is hashed
    mix(&additive, sizeof additive);
    mix(&c.rect, sizeof c.rect);
    mix(&c.color, sizeof c.color);
  }
  mix(frameVertices_.data(), frameVertices_.size() * sizeof(SDL_Vertex));
  mix(frameIndices_.data(), frameIndices_.size() * sizeof(int));
  return h;
}

void SdlRenderer::Replay() {
  const bool fitted = !fit_.Identity();
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Command::kClear:
        if (fitted) {
          // The bars, then the picture's own place, where everything after draws scaled.
          SDL_RenderSetViewport(renderer_, nullptr);
          SDL_RenderSetScale(renderer_, 1, 1);
          SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
          SDL_RenderClear(renderer_);
          const SDL_Rect at{fit_.x, fit_.y, fit_.w, fit_.h};
          SDL_RenderSetViewport(renderer_, &at);  // in output pixels while the scale is 1
          SDL_RenderSetScale(renderer_, fit_.scaleX, fit_.scaleY);
          const SDL_Rect whole{0, 0, fit_.pictureW, fit_.pictureH};
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
          SDL_RenderFillRect(renderer_, &whole);
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
          break;
        }
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(renderer_);
        break;
      case Command::kGeometry:
        // Textures are shared by both kinds of sprite: the additive ones borrow theirs for the batch.
        if (c.additive) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_ADD);
        SDL_RenderGeometry(renderer_, c.texture, frameVertices_.data() + c.firstVertex, c.vertexCount,
                           frameIndices_.data() + c.firstIndex, c.indexCount);
        if (c.additive) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        break;
      case Command::kClip: SDL_RenderSetClipRect(renderer_, &c.rect); break;
      case Command::kNoClip: SDL_RenderSetClipRect(renderer_, nullptr); break;
      case Command::kFill:
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRect(renderer_, &c.rect);
        break;
    }
  }
  if (fitted) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
  }
}

// The part of the quad from x0 to x1 (fractions across, from the left). Large quads go in tiles:
// the software triangle filler reads outside big textures when one triangle covers much of the
// screen, and tiles of this size stay clear of that.
void SdlRenderer::Quad(const Placement& p, float x0, float x1, SDL_Color c) {
  if (x1 <= x0) return;
  constexpr float kTile = 256.f;
  const float across = 2 * std::hypot(p.ax, p.ay) * (x1 - x0), up = 2 * std::hypot(p.bx, p.by);
  const int nx = std::clamp(static_cast<int>(std::ceil(across / kTile)), 1, 64);
  const int ny = std::clamp(static_cast<int>(std::ceil(up / kTile)), 1, 64);
  auto vertex = [&](float u, float v) {
    float tx = (u + 1) * 0.5f, ty = (1 - v) * 0.5f;
    if (p.flipX) tx = 1 - tx;
    if (p.flipY) ty = 1 - ty;
    vertices_.push_back({{p.cx + p.ax * u + p.bx * v, p.cy + p.ay * u + p.by * v},
                         c,
                         {region_.u0 + tx * (region_.u1 - region_.u0), region_.v0 + ty * (region_.v1 - region_.v0)}});
  };
  for (int j = 0; j < ny; ++j) {
    float v0 = 1 - 2.f * j / ny, v1 = 1 - 2.f * (j + 1) / ny;  // top to bottom
    for (int i = 0; i < nx; ++i) {
      float f0 = x0 + (x1 - x0) * i / nx, f1 = x0 + (x1 - x0) * (i + 1) / nx;
      float u0 = f0 * 2 - 1, u1 = f1 * 2 - 1;
      int base = static_cast<int>(vertices_.size());
      vertex(u0, v0);
      vertex(u1, v0);
      vertex(u0, v1);
      vertex(u1, v1);
      for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + k);
    }
  }
}

// Filled clockwise from the top by `amount` of a turn; the fan's rim runs along the quad's edge,
// through its corners, so a full turn is exactly the quad. Large triangles are split, as quads are.
void SdlRenderer::Pie(const Placement& p, float amount, SDL_Color c) {
  amount = mathf::Clamp01(amount);
  if (amount <= 0) return;
  constexpr float kTile = 256.f;
  auto vertex = [&](Vec2 l) {
    float tx = (l.x + 1) * 0.5f, ty = (1 - l.y) * 0.5f;
    if (p.flipX) tx = 1 - tx;
    if (p.flipY) ty = 1 - ty;
    vertices_.push_back({{p.cx + p.ax * l.x + p.bx * l.y, p.cy + p.ay * l.x + p.by * l.y},
                         c,
                         {region_.u0 + tx * (region_.u1 - region_.u0), region_.v0 + ty * (region_.v1 - region_.v0)}});
  };
  auto pixels = [&](Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    return std::hypot(p.ax * d.x + p.bx * d.y, p.ay * d.x + p.by * d.y);
  };
  auto triangle = [&](auto& self, Vec2 a, Vec2 b, Vec2 t, int depth) -> void {
    if (depth < 6 && std::max({pixels(a, b), pixels(b, t), pixels(t, a)}) > kTile) {
      Vec2 ab = (a + b) * 0.5f, bt = (b + t) * 0.5f, ta = (t + a) * 0.5f;
      self(self, a, ab, ta, depth + 1);
      self(self, ab, b, bt, depth + 1);
      self(self, ta, bt, t, depth + 1);
      self(self, ab, bt, ta, depth + 1);
      return;
    }
    int base = static_cast<int>(vertices_.size());
    vertex(a);
    vertex(b);
    vertex(t);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
  };
  // Clockwise angle from the top, as a turn fraction, to the point on the square's rim.
  auto rim = [](float t) {
    float a = t * 2 * 3.14159265f;
    float dx = std::sin(a), dy = std::cos(a);
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return Vec2{dx / m, dy / m};
  };
  Vec2 last = rim(0);
  for (float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.f}) {
    Vec2 now = rim(std::min(corner, amount));
    triangle(triangle, Vec2{0, 0}, last, now, 0);
    last = now;
    if (corner >= amount) break;
  }
}

void SdlRenderer::Begin() {
  height_ = static_cast<float>(Screen::height);
  ppu_ = Camera::PixelsPerUnit();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fit_ = fitScreen ? PictureFit::Of(Screen::width, Screen::height, w, h) : PictureFit::Of(w, h, w, h);
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  Command clear{Command::kClear};
  clear.color = kBackground;
  commands_.push_back(clear);
}

void SdlRenderer::CollectEffects(Scene& scene) {
  const double now = Time::time;
  std::unordered_map<const ParticleEffect*, EffectSeen>& seen = effectsSeen_;
  seen.clear();
  seen.reserve(scene.Particles().size());
  for (const ParticleEffect* pe : scene.Particles()) {
    const SceneObject& o = pe->Object();
    auto it = effects_.find(pe);
    bool known = it != effects_.end() && it->second.serial == o.Serial();
    int before = known ? it->second.plays : 0;
    seen[pe] = {o.Serial(), pe->plays};
    // A first sighting only bursts for a play still in its lifetime (one drawn frame, a late start).
    bool fresh = known ? pe->plays > before : pe->plays > 0 && now - pe->playedAt < pe->lifetime;
    if (!fresh || !pe->enabled || !o.ActiveInHierarchy() || pe->count <= 0) continue;
    Vec2 origin = o.Position().XY();
    const Widget* widget = Widget::Of(o);
    const int layer = widget ? widget->layer : kWorldLayer;
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int i = 0; i < pe->count; ++i) {
      float a = unit(particleRandom_) * 2 * 3.14159265f;
      float speed = pe->speed * (0.35f + 0.65f * unit(particleRandom_));
      Particle p;
      p.origin = origin;
      p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
      p.born = pe->playedAt;
      p.lifetime = pe->lifetime * (0.6f + 0.4f * unit(particleRandom_));
      p.size = pe->size * (0.7f + 0.6f * unit(particleRandom_));
      p.spin = (unit(particleRandom_) - 0.5f) * 360.f;
      p.start = pe->startColor;
      p.end = pe->endColor;
      p.picture = pe->picture;
      p.order = pe->order;
      p.layer = layer;
      particles_.push_back(p);
    }
  }
  effects_.swap(seen);
  std::erase_if(particles_, [now](const Particle& p) {
    double age = now - p.born;
    return age < 0 || age >= p.lifetime;
  });
}

void SdlRenderer::DrawParticle(const Particle& p) {
  float age = static_cast<float>(Time::time - p.born);
  float t = mathf::Clamp01(age / p.lifetime);
  // Eases out: fast at the burst, settling as it fades.
  Vec2 at = p.origin + p.velocity * (age * (1 - 0.5f * t));
  float s = p.size * (1 - 0.4f * t) * 0.5f;
  SetBatchTexture(TextureFor(p.picture, 2 * s * ppu_, 2 * s * ppu_));
  Quad(Place(at, {s, s}, p.spin * age, false, false), 0, 1, ToSdl(mathf::Lerp(p.start, p.end, t)));
}

void SdlRenderer::DrawLabel(const TextLabel& label) {
  const SceneObject& o = label.Object();
  Vec3 scale = o.LossyScale();
  // In output pixels: a fitted picture's text is rendered at the size it is shown at.
  const float out = fit_.scaleY;
  const float want = label.size * ppu_ * std::fabs(scale.y) * out;
  // Text is rendered at the size it is drawn at and shown pixel for pixel, except while its scale
  // animates (see TextCache::PixelHeightFor).
  bool steady = true;
  const int px = text_.PixelHeightFor(o.Serial(), want, scale.y, steady);
  const TextCache::Entry* e = text_.Get(label.text, px, label.bold, label.align);
  if (!e) return;
  const float fit = steady ? 1.f : want / static_cast<float>(px);
  float stretch = std::fabs(scale.y) > 1e-6f ? std::fabs(scale.x / scale.y) : 1.f;
  Vec2 half{e->width * 0.5f * fit * stretch / (ppu_ * out), e->height * 0.5f * fit / (ppu_ * out)};
  float deg = o.Rotation();
  Placement p = Place(o.Position().XY(), half, deg, false, false);
  float shift = label.align == TextAlign::Left ? 1.f : label.align == TextAlign::Right ? -1.f : 0.f;
  p.cx += p.ax * shift;
  p.cy += p.ay * shift;
  if (deg == 0 && stretch == 1 && fit == 1) {
    // Unrotated text lands on whole pixels (of the output) so it stays crisp.
    p.cx = std::round((p.cx - p.ax) * fit_.scaleX) / fit_.scaleX + p.ax;
    p.cy = std::round((p.cy + p.by) * fit_.scaleY) / fit_.scaleY - p.by;
  }
  SetBatchTexture({e->texture, 0, 0, 1, 1});
  Quad(p, 0, 1, ToSdl(label.color));
}

// The ring's picture is square: its four quarters are the corners, drawn at their own size,
// and its middle row and column stretch along the edges, so one picture rings a button of any
// shape with the same curve at every corner.
void SdlRenderer::DrawRing(const FocusRing& ring) {
  const float w = ring.size.x * ppu_, h = ring.size.y * ppu_;
  const float corner = std::min(w, h) / 2;
  if (corner <= 0) return;
  const Region whole = TextureFor(ring.picture, 2 * corner, 2 * corner);
  SetBatchTexture(whole);
  const Vec3 at = Camera::WorldToScreenPoint({ring.centre.x, ring.centre.y, 0});
  const float left = at.x - w / 2, top = height_ - at.y - h / 2;
  const float xs[4] = {left, left + corner, left + w - corner, left + w};
  const float ys[4] = {top, top + corner, top + h - corner, top + h};
  constexpr float kCut[4] = {0, 0.5f, 0.5f, 1};
  const SDL_Color c = ToSdl(ring.color);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
      if (x1 - x0 < 0.01f || y1 - y0 < 0.01f) continue;
      region_ = {whole.texture, whole.u0 + (whole.u1 - whole.u0) * kCut[i], whole.v0 + (whole.v1 - whole.v0) * kCut[j],
                 whole.u0 + (whole.u1 - whole.u0) * kCut[i + 1], whole.v0 + (whole.v1 - whole.v0) * kCut[j + 1]};
      Placement p;
      p.cx = (x0 + x1) / 2;
      p.cy = (y0 + y1) / 2;
      p.ax = (x1 - x0) / 2;
      p.ay = 0;
      p.bx = 0;
      p.by = -(y1 - y0) / 2;
      Quad(p, 0, 1, c);
    }
  }
  region_ = whole;
}

void SdlRenderer::DrawItem(const Item& item) {
  shift_ = item.layer == kWorldLayer ? Camera::shake : Vec2{};
  switch (item.kind) {
    case kSprite: {
      auto& s = *static_cast<const SpriteRenderer*>(item.what);
      const SceneObject& o = s.Object();
      Vec3 sc = o.LossyScale();
      Vec2 half = s.BoundsSize() * 0.5f;
      SetBatchTexture(TextureFor(s.picture, 2 * half.x * ppu_, 2 * half.y * ppu_), s.additive);
      // A moving body's sprites go where it stands between its last two physics steps.
      Vec2 at = o.Position().XY();
      float degrees = o.Rotation();
      if (item.layer == kWorldLayer && Engine::Exists()) Engine::Get().Blend().Pose(o, at, degrees);
      Quad(Place(at, half, degrees, sc.x < 0, sc.y < 0), 0, 1, ToSdl(s.color));
      break;
    }
    case kLabel: DrawLabel(*static_cast<const TextLabel*>(item.what)); break;
    case kParticle: DrawParticle(*static_cast<const Particle*>(item.what)); break;
    case kImage: {
      auto& img = *static_cast<const Image*>(item.what);
      const SceneObject& o = img.Object();
      Vec3 sc = o.LossyScale();
      Vec2 half = img.BoundsSize() * 0.5f;
      Color c = img.color;
      if (auto* b = o.GetComponent<Button>()) {
        c = ButtonTint(*b, c);
        if (b->pressed && b->interactable) half = half * kPressedScale;
      }
      SetBatchTexture(TextureFor(img.picture, 2 * half.x * ppu_, 2 * half.y * ppu_));
      Placement p = Place(o.Position().XY(), half, o.Rotation(), sc.x < 0, sc.y < 0);
      if (img.fill == FillMethod::Horizontal) Quad(p, 0, mathf::Clamp01(img.fillAmount), ToSdl(c));
      else if (img.fill == FillMethod::Radial) Pie(p, img.fillAmount, ToSdl(c));
      else Quad(p, 0, 1, ToSdl(c));
      break;
    }
    case kFocusRing: DrawRing(*static_cast<const KeyFocus::Ring*>(item.what)); break;
    case kBareButton: {
      auto& b = *static_cast<const Button*>(item.what);
      const SceneObject& o = b.Object();
      Vec2 half = b.HitSize() * 0.5f;
      if (b.pressed && b.interactable) half = half * kPressedScale;
      SetBatchTexture(TextureFor(b.picture, 2 * half.x * ppu_, 2 * half.y * ppu_));
      Quad(Place(o.Position().XY(), half, o.Rotation(), false, false), 0, 1, ToSdl(ButtonTint(b, Color::White())));
      break;
    }
  }
}

SDL_Rect SdlRenderer::ViewPixels() const {
  const Rect r = Camera::ToPixels(Camera::View());
  // Window rows run from the top.
  const int x0 = static_cast<int>(std::lround(r.xmin)), x1 = static_cast<int>(std::lround(r.xmax));
  const int top = static_cast<int>(std::lround(height_ - r.ymax)),
            bottom = static_cast<int>(std::lround(height_ - r.ymin));
  return {x0, top, x1 - x0, bottom - top};
}

void SdlRenderer::ClipToView(bool on) {
  Command c{on ? Command::kClip : Command::kNoClip};
  if (on) c.rect = ViewPixels();
  commands_.push_back(c);
}

void SdlRenderer::DimOutsideView() {
  const SDL_Rect v = ViewPixels();
  const int w = fit_.pictureW, h = fit_.pictureH;
  if (v.x <= 0 && v.y <= 0 && v.x + v.w >= w && v.y + v.h >= h) return;
  const SDL_Rect strips[] = {
      {0, 0, w, v.y}, {0, v.y + v.h, w, h - v.y - v.h}, {0, v.y, v.x, v.h}, {v.x + v.w, v.y, w - v.x - v.w, v.h}};
  for (const SDL_Rect& r : strips)
    if (r.w > 0 && r.h > 0) {
      Command c{Command::kFill};
      c.rect = r;
      c.color = {kBackground.r, kBackground.g, kBackground.b, kOutsideViewAlpha};
      commands_.push_back(c);
    }
}

void SdlRenderer::Compose(Scene& scene) {
  Begin();
  CollectEffects(scene);

  items_.clear();
  auto layerOf = [](const SceneObject& o, bool widgetKind) {
    const Widget* w = Widget::Of(o);
    if (w) return w->layer;
    return widgetKind ? 0 : kWorldLayer;
  };
  for (const SpriteRenderer* s : scene.Sprites())
    if (Visible(*s) && s->color.a > 0)
      items_.push_back({layerOf(s->Object(), false), s->order, s->Object().Serial(), kSprite, s});
  for (const TextLabel* l : scene.Labels())
    if (Visible(*l) && !l->text.empty() && l->color.a > 0)
      items_.push_back({layerOf(l->Object(), false), l->order, l->Object().Serial(), kLabel, l});
  for (const Particle& p : particles_) items_.push_back({p.layer, p.order, 0, kParticle, &p});
  for (const Image* img : scene.Images())
    if (Visible(*img) && img->color.a > 0)
      items_.push_back({layerOf(img->Object(), true), img->order, img->Object().Serial(), kImage, img});
  for (const Button* b : scene.Buttons())
    if (Visible(*b) && b->picture && !b->Object().GetComponent<Image>())
      items_.push_back({layerOf(b->Object(), true), 0, b->Object().Serial(), kBareButton, b});
  // The focus ring goes over everything of its button's layer.
  if (const KeyFocus::Ring& ring = KeyFocus::CurrentRing(); ring.shown)
    items_.push_back({ring.layer, std::numeric_limits<int>::max(), 0, kFocusRing, &ring});
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
  // In a round the world shows only inside the play view; a backdrop also covers the rest of the
  // window, dimmed, before the widgets go over everything.
  const bool clip = scene.playView;
  bool clipped = false, veiled = !clip;
  for (const Item& item : items_) {
    const bool world = item.layer == kWorldLayer;
    const bool backdrop = item.kind == kSprite && static_cast<const SpriteRenderer*>(item.what)->backdrop;
    if (clip && world && !backdrop && !clipped) {
      Flush();
      ClipToView(true);
      clipped = true;
    }
    if (!world && !veiled) {
      Flush();
      ClipToView(false);
      DimOutsideView();
      veiled = true;
    }
    DrawItem(item);
  }
  shift_ = {};
  Flush();
  if (!veiled) {
    ClipToView(false);
    DimOutsideView();
  }
  if (overlay && overlay != &scene) ComposeOver(*overlay);
  batchTexture_ = nullptr;
  batchAdditive_ = false;
  text_.EndFrame();
}

// The overlay's widgets, in their own order, over the whole window.
void SdlRenderer::ComposeOver(Scene& over) {
  items_.clear();
  for (const TextLabel* l : over.Labels())
    if (Visible(*l) && !l->text.empty() && l->color.a > 0) {
      const Widget* w = Widget::Of(l->Object());
      items_.push_back({w ? w->layer : 0, l->order, l->Object().Serial(), kLabel, l});
    }
  for (const Image* img : over.Images())
    if (Visible(*img) && img->color.a > 0) {
      const Widget* w = Widget::Of(img->Object());
      items_.push_back({w ? w->layer : 0, img->order, img->Object().Serial(), kImage, img});
    }
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
  for (const Item& item : items_) DrawItem(item);
  Flush();
}

void SdlRenderer::Draw(Scene& scene) {
  lastScene_ = &scene;
  Compose(scene);
  const uint64_t hash = skipUnchanged_ ? FrameHash() : 0;
  if (skipUnchanged_ && shown_ && hash == shownHash_) {
    ++framesSkipped_;
    return;
  }
  Replay();
  shown_ = true;
  shownHash_ = hash;
  if (toWindow_) SDL_RenderPresent(renderer_);
  else SDL_RenderFlush(renderer_);
  ++framesDrawn_;
}

bool SdlRenderer::ReadFrame(std::vector<uint32_t>& pixels, int& width, int& height) {
  if (framesDrawn_ == 0 || !lastScene_) return false;
  if (toWindow_) {
    // The window's back buffer is gone once presented: draw the frame again into a texture.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!frame_ || w != frameW_ || h != frameH_) {
      if (frame_) SDL_DestroyTexture(frame_);
      frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      frameW_ = w;
      frameH_ = h;
    }
    if (!frame_ || SDL_SetRenderTarget(renderer_, frame_) != 0) return false;
    Compose(*lastScene_);
    Replay();
    width = frameW_;
    height = frameH_;
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
  pixels.assign(static_cast<size_t>(width) * height, 0);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  if (toWindow_) SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) Engine::Log(std::string("the frame could not be read back: ") + SDL_GetError());
  return rc == 0;
}

bool SdlRenderer::Screenshot(const std::string& path) {
#ifdef ARENA_NO_SDL_IMAGE
  Engine::Log("the screenshot \"" + path + "\" could not be written: this build saves no PNG files");
  return false;
#else
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  if (!ReadFrame(pixels, w, h)) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  // The frame is opaque; whatever alpha the target kept is not part of the picture.
  for (auto& px : pixels) px |= 0xff000000u;
  std::string why;
  const int fd = OpenOutputFile(path, why);
  FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
  if (fd >= 0 && !file) ::close(fd);
  SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
  if (file && !out) {
    why = SDL_GetError();
    std::fclose(file);
  }
  bool ok = out && IMG_SavePNG_RW(s, out, 1) == 0;
  if (out && !ok) why = IMG_GetError();
  if (!ok) Engine::Log("the screenshot \"" + path + "\" could not be written: " + why);
  SDL_FreeSurface(s);
  return ok;
#endif
}
