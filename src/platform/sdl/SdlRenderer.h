// Draws the scene with an SDL renderer: the world (sprites and world text by order), particle
// bursts, then the widget layer (images, buttons and text by layer and order).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/sdl/SdlText.h"

class SdlRenderer : public Renderer {
 public:
  // With `toWindow`, frames are composed in a texture the size of the drawable and presented,
  // so the last one can still be read back; otherwise the renderer's own surface holds it.
  SdlRenderer(SDL_Renderer* renderer, bool toWindow);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(Scene& scene) override;
  bool Screenshot(const std::string& path) override;

  // The last frame as 0xAARRGGBB pixels, rows from the top.
  bool ReadFrame(std::vector<uint32_t>& pixels, int& width, int& height);
  const TextCache& Text() const { return text_; }
  size_t LiveParticles() const { return particles_.size(); }
  int FramesDrawn() const { return framesDrawn_; }

 private:
  struct Particle {
    Vec2 origin, velocity;
    double born;
    float lifetime, size;
    Color start, end;
    PictureId picture;
    int order;
  };
  struct EffectSeen {
    uint64_t serial;
    int plays;
  };
  // A drawable's placement in pixels: centre, the two half axes, and the texture corner mapping.
  struct Placement {
    float cx, cy;    // centre
    float ax, ay;    // half of the local +x axis
    float bx, by;    // half of the local +y axis (pointing up the screen when unrotated)
    bool flipX = false, flipY = false;
  };

  void Begin();
  void DrawWorld(Scene& scene);
  void DrawParticles(Scene& scene);
  void DrawWidgets(Scene& scene);
  void DrawLabel(const TextLabel& label, Color tint, float scaleAbout, Vec2 about);

  SDL_Texture* TextureFor(PictureId id);
  Placement Place(Vec2 worldCentre, Vec2 halfSize, float degrees, Vec3 scaleSigns) const;
  void SetBatchTexture(SDL_Texture* t);
  void Quad(const Placement& p, float x0, float x1, SDL_Color c);
  void Pie(const Placement& p, float amount, SDL_Color c);
  void Flush();

  SDL_Renderer* renderer_;
  bool toWindow_;
  SDL_Texture* frame_ = nullptr;  // window runs: the frame being composed
  int frameW_ = 0, frameH_ = 0;
  SDL_Texture* white_ = nullptr;
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    const PixelImage* source = nullptr;
  };
  std::vector<Uploaded> textures_;  // by picture id
  TextCache text_;

  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;

  float width_ = 0, height_ = 0, ppu_ = 1, camX_ = 0, camY_ = 0;

  std::vector<Particle> particles_;
  std::unordered_map<const ParticleEffect*, EffectSeen> effects_;
  std::mt19937 particleRandom_{20240917u};
  int framesDrawn_ = 0;
};
