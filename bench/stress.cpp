// A busy round on the real engine, headless, one physics step per frame at 60 Hz.
//
//   stress E=<enemies> S=<shots> N=<particles per step> H=<extra tag lookups per frame> STEPS=<frames>
//          [ARENA=game|scaled] [PARTICLES=timed|steady] [SEED=<n>]
//
// E enemies tagged "RealEnemy" and one ship drift over the arena, all with trigger colliders. S shots
// (1 s life, replaced when they expire, flying straight from random places) and the ship each look
// up every "RealEnemy" once a physics step; N particles with a 0.5 s life are spawned every step; 1 + H more lookups and 70 preference
// writes happen every frame. ARENA=scaled grows the arena with the expected number of live objects
// so that the density stays that of the ordinary load in the game's arena; PARTICLES=steady keeps
// the same number of particles alive from the start instead of spawning and destroying them
// (the same scene without the churn).
//
// Prints the mean and 99th-percentile frame time, the peak resident memory, the heap allocations
// made in the timed frames (per frame, and per object spawned in them), and the totals of
// tag-lookup results and of trigger contacts delivered, so that two runs can be checked to have
// done the same work. `E=20 S=0 PARTICLES=steady` is a steady round: nothing spawned or destroyed.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Tags.h"
#include "platform/Time.h"

// Every heap allocation of the program goes through these, so the benchmark can count them.
namespace {
uint64_t gAllocations = 0;
void* Allocate(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++gAllocations;
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Config {
  int enemies = 20, shots = 20, particles = 3, lookups = 5, steps = 3000;
  bool scaledArena = false;
  bool steadyParticles = false;
  uint64_t seed = 1;
};

constexpr float kShotLife = 1.0f;
constexpr float kParticleLife = 0.5f;
// The game's arena is the camera view, 10 units high at 16:9.
constexpr float kGameHalfWidth = 8.8889f, kGameHalfHeight = 5.f;

float gHalfWidth = kGameHalfWidth, gHalfHeight = kGameHalfHeight;
uint64_t gLookupResults = 0;
uint64_t gContacts = 0;
uint64_t gSpawned = 0;
std::vector<SceneObject*> gBuffer;

Vec3 RandomPlace() { return {Random::Range(-gHalfWidth, gHalfWidth), Random::Range(-gHalfHeight, gHalfHeight)}; }
Vec2 RandomVelocity(float speed) {
  float a = Random::Range(0.f, 6.2831853f);
  return {std::cos(a) * speed, std::sin(a) * speed};
}

const TagId kRealEnemy = TagId::Declare("RealEnemy");
const TagId kBullet = TagId::Declare("Bullet");
const TagId kFlame = TagId::Declare("Flame");
const TagId kPlayer = TagId::Declare("Player");

void LookUpEnemies() {
  Scene::Current().FindAllWithTag(kRealEnemy, gBuffer);
  gLookupResults += gBuffer.size();
}

// Turns back at the arena's edge.
class Drift : public Behaviour {
 public:
  void FixedUpdate() override {
    Vec3 p = Object().Position();
    auto* rb = Object().GetComponent<Rigidbody>();
    Vec2 v = rb->Velocity();
    bool turn = false;
    if ((p.x < -gHalfWidth && v.x < 0) || (p.x > gHalfWidth && v.x > 0)) v.x = -v.x, turn = true;
    if ((p.y < -gHalfHeight && v.y < 0) || (p.y > gHalfHeight && v.y > 0)) v.y = -v.y, turn = true;
    if (turn) rb->SetVelocity(v);
  }
};

class Counted : public Behaviour {
 public:
  void OnTriggerEnter(SceneObject&) override { ++gContacts; }
};

// The ship: drifts, counts contacts, and looks up every enemy once a step.
class Ship : public Drift {
 public:
  void FixedUpdate() override {
    Drift::FixedUpdate();
    LookUpEnemies();
  }
  void OnTriggerEnter(SceneObject&) override { ++gContacts; }
};

// A shot flies straight and expires after its life; like the ship, it looks up every enemy each step.
class Shot : public Behaviour {
 public:
  void Awake() override { Destroy(&Object(), kShotLife); }
  void FixedUpdate() override { LookUpEnemies(); }
  void OnTriggerEnter(SceneObject&) override { ++gContacts; }
};

class Particle : public Drift {
 public:
  explicit Particle(bool timed) : timed(timed) {}
  void Awake() override {
    if (timed) Destroy(&Object(), kParticleLife);
  }
  void OnTriggerEnter(SceneObject&) override { ++gContacts; }
  bool timed;
};

Template Body(const char* name, TagId tag, float radius, float speed, std::function<void(SceneObject&)> more) {
  return Template{name, [=](SceneObject& o) {
                    o.SetTag(tag);
                    o.SetPosition(RandomPlace());
                    auto* rb = o.AddComponent<Rigidbody>();
                    rb->SetVelocity(RandomVelocity(speed));
                    o.AddComponent<CircleCollider>(radius);
                    more(o);
                  }};
}

// Keeps the shots topped up, spawns the particles, and does the per-frame lookups and writes.
class Director : public Behaviour {
 public:
  static constexpr int ExecutionOrder = -100;
  Director(const Config& c, Template shot, Template particle)
      : config(c), shot(std::move(shot)), particle(std::move(particle)) {
    for (int i = 0; i < 70; ++i) keys.push_back("stressKey" + std::to_string(i));
  }
  void FixedUpdate() override {
    for (size_t n = GetScene().CountWithTag(kBullet); n < static_cast<size_t>(config.shots); ++n, ++gSpawned)
      Instantiate(shot);
    if (!config.steadyParticles)
      for (int i = 0; i < config.particles; ++i, ++gSpawned) Instantiate(particle);
  }
  void Update() override {
    for (int i = 0; i < 1 + config.lookups; ++i) LookUpEnemies();
    const int f = static_cast<int>(Time::frameCount);
    for (int i = 0; i < 70; ++i) {
      if (i % 2) PlayerPrefs::SetFloat(keys[i], static_cast<float>(f + i));
      else PlayerPrefs::SetInt(keys[i], f + i);
    }
  }
  Config config;
  Template shot, particle;
  std::vector<std::string> keys;
};

bool Parse(int argc, char** argv, Config& c) {
  for (int i = 1; i < argc; ++i) {
    const char* eq = std::strchr(argv[i], '=');
    if (!eq) return false;
    std::string key(argv[i], static_cast<size_t>(eq - argv[i]));
    std::string value(eq + 1);
    char* end = nullptr;
    long n = std::strtol(value.c_str(), &end, 10);
    bool number = !value.empty() && *end == '\0' && n >= 0;
    if (key == "E" && number) c.enemies = static_cast<int>(n);
    else if (key == "S" && number) c.shots = static_cast<int>(n);
    else if (key == "N" && number) c.particles = static_cast<int>(n);
    else if (key == "H" && number) c.lookups = static_cast<int>(n);
    else if (key == "STEPS" && number && n > 0) c.steps = static_cast<int>(n);
    else if (key == "SEED" && number) c.seed = static_cast<uint64_t>(n);
    else if (key == "ARENA" && (value == "game" || value == "scaled")) c.scaledArena = value == "scaled";
    else if (key == "PARTICLES" && (value == "timed" || value == "steady")) c.steadyParticles = value == "steady";
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Config config;
  if (!Parse(argc, argv, config)) {
    std::fprintf(stderr,
                 "usage: stress E=<enemies> S=<shots> N=<particles per step> H=<extra lookups> STEPS=<frames> "
                 "[ARENA=game|scaled] [PARTICLES=timed|steady] [SEED=<n>]\n");
    return 2;
  }
  Time::Reset();
  Time::fixedDeltaTime = 1.f / 60;
  const double frameSeconds = Time::fixedDeltaTime;  // exactly one step per frame
  Random::Seed(config.seed);
  PlayerPrefs::ResetForTests();

  const int particlesAlive = static_cast<int>(std::lround(config.particles * kParticleLife * 60));
  const double expectedLive = config.enemies + 1 + config.shots + particlesAlive + 1;
  if (config.scaledArena) {
    // Density of the ordinary load (E=20 S=20 N=3) in the game's arena.
    const double ordinary = 20 + 1 + 20 + 90 + 1;
    const double k = std::sqrt(expectedLive / ordinary);
    gHalfWidth = static_cast<float>(kGameHalfWidth * k);
    gHalfHeight = static_cast<float>(kGameHalfHeight * k);
  }

  Engine engine;
  engine.RegisterScene("Stress", [&](Scene& s) {
    Template enemy = Body("enemy", kRealEnemy, 0.4f, 1.5f, [](SceneObject& o) {
      o.AddComponent<Drift>();
      o.AddComponent<Counted>();
    });
    Template shot = Body("shot", kBullet, 0.1f, 6.f, [](SceneObject& o) { o.AddComponent<Shot>(); });
    const bool timed = !config.steadyParticles;
    Template particle =
        Body("particle", kFlame, 0.08f, 3.f, [timed](SceneObject& o) { o.AddComponent<Particle>(timed); });
    for (int i = 0; i < config.enemies; ++i) s.Instantiate(enemy);
    s.Instantiate(Body("Player", kPlayer, 0.5f, 1.f, [](SceneObject& o) { o.AddComponent<Ship>(); }));
    if (config.steadyParticles)
      for (int i = 0; i < particlesAlive; ++i) s.Instantiate(particle);
    s.CreateObject("director")->AddComponent<Director>(config, shot, particle);
  });
  engine.LoadNow("Stress");

  // Two seconds to reach the steady mix of shots and particles, untimed.
  const int warmup = 120;
  for (int i = 0; i < warmup; ++i) engine.Frame(frameSeconds);
  gLookupResults = 0;
  gContacts = 0;
  gSpawned = 0;

  // Wall time, and the thread's own CPU time, which other work on a shared machine does not inflate.
  auto cpuMs = [] {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  };
  std::vector<double> ms, cpu;
  ms.reserve(config.steps);
  cpu.reserve(config.steps);
  double liveSum = 0;
  int stepsRun = 0;
  const uint64_t allocationsBefore = gAllocations;
  for (int i = 0; i < config.steps; ++i) {
    const double c0 = cpuMs();
    auto t0 = std::chrono::steady_clock::now();
    engine.Frame(frameSeconds);
    auto t1 = std::chrono::steady_clock::now();
    cpu.push_back(cpuMs() - c0);
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    stepsRun += engine.StepsLastFrame();
    liveSum += static_cast<double>(engine.GetScene().ObjectCount());
  }

  const uint64_t allocations = gAllocations - allocationsBefore;

  auto summary = [](std::vector<double> v, double& mean, double& p99) {
    mean = 0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(v.size());
    std::sort(v.begin(), v.end());
    p99 = v[std::min(v.size() - 1, static_cast<size_t>(std::ceil(0.99 * v.size())) - 1)];
  };
  double mean, p99, cpuMean, cpuP99;
  summary(ms, mean, p99);
  summary(cpu, cpuMean, cpuP99);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  std::printf("E=%d S=%d N=%d H=%d STEPS=%d ARENA=%s PARTICLES=%s\n", config.enemies, config.shots, config.particles,
              config.lookups, config.steps, config.scaledArena ? "scaled" : "game",
              config.steadyParticles ? "steady" : "timed");
  std::printf("arena %.1f x %.1f, live objects %.0f on average, %zu bodies, %d physics steps\n", 2 * gHalfWidth,
              2 * gHalfHeight, liveSum / config.steps, engine.GetScene().Physics().BodyCount(), stepsRun);
  std::printf("frame mean %.4f ms, p99 %.4f ms (wall)\n", mean, p99);
  std::printf("frame mean %.4f ms, p99 %.4f ms (thread CPU time)\n", cpuMean, cpuP99);
  std::printf("peak resident memory %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::printf("heap allocations %.2f per frame, %llu objects spawned", static_cast<double>(allocations) / config.steps,
              static_cast<unsigned long long>(gSpawned));
  if (gSpawned)
    std::printf(", %.2f per spawned object", static_cast<double>(allocations) / static_cast<double>(gSpawned));
  std::printf("\n");
  std::printf("tag-lookup results %llu, trigger contacts %llu\n", static_cast<unsigned long long>(gLookupResults),
              static_cast<unsigned long long>(gContacts));
  return 0;
}
