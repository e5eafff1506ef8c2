// Drawing load in a real window: 2,000 sprites (the game's own pictures, moving and turning every
// frame) and 50 text labels (40 fixed, 10 counters that change every 10 frames) over the arena
// background, through the same engine frame and renderer the game uses.
//
//   render_stress [FRAMES=600] [WARMUP=60] [SPRITES=2000] [LABELS=50] [PICTURES=14] [VSYNC=0|1] [SIZE=1280x720]
//
// PICTURES=n draws the sprites from the first n of the 14 pictures (1: every sprite the same).
//
// Under a virtual display: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render_stress
// Prints the renderer in use and the mean, median, 95th-percentile and worst frame times (one
// engine frame: update, draw, present) and the frame rate the mean makes.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrontEnd.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {

struct Config {
  int frames = 600, warmup = 60, sprites = 2000, labels = 50, pictures = 14, width = 1280, height = 720;
  bool vsync = false;
};

Config Parse(int argc, char** argv) {
  Config c;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    auto val = [&](const char* key) -> const char* {
      size_t n = std::strlen(key);
      return std::strncmp(a, key, n) == 0 && a[n] == '=' ? a + n + 1 : nullptr;
    };
    if (const char* v = val("FRAMES")) c.frames = std::atoi(v);
    else if (const char* v2 = val("WARMUP")) c.warmup = std::atoi(v2);
    else if (const char* v3 = val("SPRITES")) c.sprites = std::atoi(v3);
    else if (const char* v4 = val("LABELS")) c.labels = std::atoi(v4);
    else if (const char* v5 = val("VSYNC")) c.vsync = std::atoi(v5) != 0;
    else if (const char* v7 = val("PICTURES")) c.pictures = std::clamp(std::atoi(v7), 1, 14);
    else if (const char* v6 = val("SIZE")) std::sscanf(v6, "%dx%d", &c.width, &c.height);
    else {
      std::fprintf(stderr, "render_stress: unknown argument %s\n", a);
      std::exit(2);
    }
  }
  return c;
}

// Moves every sprite of the load on a circle and turns it; one behaviour for all of them, so the
// frame time is the drawing's and not the behaviour calls'.
class Swarm : public Behaviour {
 public:
  struct Body {
    SceneObject* obj;
    float cx, cy, radius, speed, phase;
  };
  std::vector<Body> bodies;
  std::vector<TextLabel*> counters;
  void Update() override {
    float t = static_cast<float>(Time::time);
    for (auto& b : bodies) {
      float a = b.phase + t * b.speed;
      b.obj->SetPosition({b.cx + std::cos(a) * b.radius, b.cy + std::sin(a) * b.radius, 0});
      b.obj->SetRotation(a * mathf::Rad2Deg + 90);
    }
    if (Time::frameCount % 10 == 0)
      for (size_t i = 0; i < counters.size(); ++i) counters[i]->text = std::to_string(Time::frameCount * (i + 1));
  }
};

void Build(Scene& scene, const Config& cfg) {
  const char* pictures[] = {"cursor1",      "cursor4",       "cursor10",    "enemy_running", "enemy_shooting",
                            "enemy_firing", "enemy_suicide", "shot_player", "shot_enemy",    "flame_particle",
                            "rocket",       "medkit",        "spark",       "popup_plus5"};
  SceneObject* back = scene.CreateObject("Background");
  auto* bs = back->AddComponent<SpriteRenderer>();
  bs->picture = Pictures::Find("arena_background");
  bs->size = {Camera::ViewWidth() * 1.1f, Camera::ViewHeight() * 1.1f};
  bs->order = -100;

  SceneObject* root = scene.CreateObject("Swarm");
  auto* swarm = root->AddComponent<Swarm>();
  const float halfW = Camera::ViewWidth() * 0.5f, halfH = Camera::ViewHeight() * 0.5f;
  for (int i = 0; i < cfg.sprites; ++i) {
    SceneObject* o = scene.CreateObject("s" + std::to_string(i));
    auto* s = o->AddComponent<SpriteRenderer>();
    s->picture = Pictures::Find(pictures[i % cfg.pictures]);
    float size = Random::Range(0.25f, 0.9f);
    s->size = {size, size};
    s->order = i % 7;
    s->color = {1, 1, 1, Random::Range(0.6f, 1.f)};
    swarm->bodies.push_back({o, Random::Range(-halfW, halfW), Random::Range(-halfH, halfH), Random::Range(0.2f, 1.5f),
                             Random::Range(-2.f, 2.f), Random::Range(0.f, 6.28f)});
  }
  SceneObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Widget>();
  for (int i = 0; i < cfg.labels; ++i) {
    SceneObject* o = scene.CreateObject("t" + std::to_string(i), canvas);
    o->SetPosition({-halfW + 1.5f + (i % 5) * (halfW * 0.4f), halfH - 0.5f - (i / 5) * 0.95f, 0});
    auto* l = o->AddComponent<TextLabel>();
    l->size = 0.4f + 0.05f * (i % 4);
    l->color = Color::Bytes(255, 211, 77);
    l->text = i < 10 ? "0" : "Label number " + std::to_string(i);
    if (i < 10) swarm->counters.push_back(l);
  }
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(std::clamp(p * (v.size() - 1), 0.0, static_cast<double>(v.size() - 1)));
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  Config cfg = Parse(argc, argv);
  if (!cfg.vsync) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  Screen::width = cfg.width;
  Screen::height = cfg.height;
  FrontEndOptions fo;
  fo.audio = false;
  fo.width = cfg.width;
  fo.height = cfg.height;
  fo.title = "render stress";
  std::string error;
  auto front = CreateSdlFrontEnd(fo, &error);
  if (!front) {
    std::fprintf(stderr, "render_stress: no window: %s\n", error.c_str());
    return 1;
  }
  SDL_RendererInfo info{};
  if (SDL_Window* w = SDL_GetWindowFromID(1))
    if (SDL_Renderer* r = SDL_GetRenderer(w)) SDL_GetRendererInfo(r, &info);

  RegisterArt();
  Random::Seed(7);
  Engine engine;
  engine.RegisterScene("RenderStress", [&cfg](Scene& s) { Build(s, cfg); });
  engine.LoadNow("RenderStress");
  engine.renderer = front->GetRenderer();

  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(cfg.frames));
  for (int f = 0; f < cfg.warmup + cfg.frames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    Input::State().BeginFrame();
    if (!front->PollEvents()) break;
    engine.Frame(1.0 / 60);
    auto t1 = std::chrono::steady_clock::now();
    if (f >= cfg.warmup) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  engine.renderer = nullptr;
  if (ms.empty()) return 1;
  double mean = 0;
  for (double m : ms) mean += m;
  mean /= static_cast<double>(ms.size());
  std::printf("renderer %s%s, %dx%d, %d sprites, %d labels, vsync %s, %zu frames\n", info.name ? info.name : "?",
              (info.flags & SDL_RENDERER_SOFTWARE) ? " (software)" : "", Screen::width, Screen::height, cfg.sprites,
              cfg.labels, cfg.vsync ? "on" : "off", ms.size());
  std::printf("frame ms: mean %.2f  median %.2f  p95 %.2f  max %.2f  -> %.0f fps\n", mean, Percentile(ms, 0.5),
              Percentile(ms, 0.95), Percentile(ms, 1.0), 1000.0 / mean);
  return 0;
}
