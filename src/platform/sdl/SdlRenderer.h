// Draws the scene with an SDL renderer: the world (sprites, world text and particle bursts by
// order), then the widget layer (images, buttons and text by layer and order).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/KeyFocus.h"
#include "platform/PictureFit.h"
#include "platform/sdl/SdlText.h"

class SdlRenderer : public Renderer {
 public:
  // The colour behind everything (the arena's dark ink).
  static constexpr SDL_Color kBackground{10, 15, 30, 255};
  // How much of that colour veils the backdrop outside a round's play view.
  static constexpr Uint8 kOutsideViewAlpha = 200;
  // The bars beside a picture fitted into an output of another shape.
  static constexpr SDL_Color kBars{0, 0, 0, 255};

  // With `toWindow`, frames go to the window and are presented; reading the last one back draws
  // it again into a texture. Otherwise the renderer's own surface holds it.
  SdlRenderer(SDL_Renderer* renderer, bool toWindow);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(Scene& scene) override;
  bool Screenshot(const std::string& path) override;

  // The last frame as 0xAARRGGBB pixels, rows from the top.
  bool ReadFrame(std::vector<uint32_t>& pixels, int& width, int& height);
  TextCache& Text() { return text_; }
  size_t LiveParticles() const { return particles_.size(); }
  int FramesDrawn() const { return framesDrawn_; }
  // With `on`, a frame that would put exactly the last one's pixels on the screen again (a paused
  // round, the turn prompt, an idle menu) is not drawn: the screen keeps showing it. The browser
  // build turns it on; a window that the system may need redrawn keeps drawing every frame.
  void SetSkipUnchanged(bool on) { skipUnchanged_ = on; }
  int FramesSkipped() const { return framesSkipped_; }
  // The next frame is drawn in any case (the screen may have lost its picture).
  void RedrawNext() { shown_ = false; }

 private:
  SDL_Rect ViewPixels() const;
  void ClipToView(bool on);
  void DimOutsideView();
  // Where a picture sits: a texture (an atlas page, mostly) and its corner coordinates in it.
  struct Region {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };
  struct Particle {
    Vec2 origin, velocity;
    double born;
    float lifetime, size, spin;
    Color start, end;
    PictureId picture;
    int order;
    int layer;  // the emitter's widget layer, so a burst on a panel draws over it
  };
  struct EffectSeen {
    uint64_t serial;
    int plays;
  };
  // A drawable's placement in pixels (y down): centre and the two half axes.
  struct Placement {
    float cx, cy;  // centre
    float ax, ay;  // half of the local +x axis
    float bx, by;  // half of the local +y axis (pointing up the screen when unrotated)
    bool flipX = false, flipY = false;
  };
  struct Item {
    int layer, order;
    uint64_t serial;
    int kind;  // 0 sprite, 1 label, 2 particle, 3 image, 4 bare button
    const void* what;
  };

  void Compose(Scene& scene);
  void ComposeOver(Scene& over);
  void Begin();
  void CollectEffects(Scene& scene);
  void DrawItem(const Item& item);
  void DrawLabel(const TextLabel& label);
  void DrawParticle(const Particle& p);
  void DrawRing(const FocusRing& ring);

  // The picture's texture for drawing it `across` by `up` pixels on screen.
  Region TextureFor(PictureId id, float across, float up);
  // Room for a w x h picture on an atlas page (its own texture when too large); null on failure.
  Region Pack(const std::vector<uint32_t>& pixels, int w, int h);
  Placement Place(Vec2 worldCentre, Vec2 halfSize, float degrees, bool flipX, bool flipY) const;
  void SetBatchTexture(const Region& r, bool additive = false);
  void Quad(const Placement& p, float x0, float x1, SDL_Color c);
  void Pie(const Placement& p, float amount, SDL_Color c);
  void Flush();
  // What Compose puts on the screen, recorded so an unchanged frame can be told and left alone.
  struct Command {
    enum Kind { kClear, kGeometry, kClip, kNoClip, kFill } kind;
    SDL_Texture* texture = nullptr;
    bool additive = false;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    SDL_Rect rect{};
    SDL_Color color{};
  };
  uint64_t FrameHash() const;
  void Replay();

  SDL_Renderer* renderer_;
  bool toWindow_;
  SDL_Texture* frame_ = nullptr;  // window runs: where a screenshot redraws the last frame
  int frameW_ = 0, frameH_ = 0;
  Scene* lastScene_ = nullptr;
  SDL_Texture* white_ = nullptr;
  // A picture and its halved copies, made as sprites show it smaller than the one above.
  static constexpr int kLevels = 4;
  struct Uploaded {
    Region level[kLevels] = {};
    std::vector<uint32_t> pixels[kLevels];  // kept to make the next level from
    int w[kLevels] = {}, h[kLevels] = {};
    const PixelImage* source = nullptr;
  };
  std::vector<Uploaded> textures_;  // by picture id
  TextCache text_;

  struct Page {
    SDL_Texture* texture;
    int x = 0, y = 0, rowHeight = 0;  // the shelf being filled
  };
  std::vector<Page> pages_;
  std::vector<SDL_Texture*> ownTextures_;  // pictures too large for a page
  int pageSize_ = 2048;

  SDL_Texture* batchTexture_ = nullptr;
  bool batchAdditive_ = false;
  Region region_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Item> items_;

  float height_ = 0, ppu_ = 1;
  PictureFit fit_;  // where this frame's picture lands in the output (see Renderer::fitScreen)
  Vec2 shift_{};    // added to world positions of the item being drawn (the screen shake)

  std::vector<Particle> particles_;
  std::unordered_map<const ParticleEffect*, EffectSeen> effects_;
  std::unordered_map<const ParticleEffect*, EffectSeen> effectsSeen_;  // this frame's, built then swapped in
  std::mt19937 particleRandom_{20240917u};
  int framesDrawn_ = 0;
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> frameVertices_;
  std::vector<int> frameIndices_;
  int packed_ = 0;  // pictures put on textures so far: a new one can change what a region shows
  bool skipUnchanged_ = false;
  bool shown_ = false;  // a presented frame is on the screen
  uint64_t shownHash_ = 0;
  int framesSkipped_ = 0;
};
