// Engine costs one at a time: tag lookups against scene size, spawning and destroying a small
// template, one frame of a busy scene, and a physics step among many bodyless colliders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "state/GameTags.h"

namespace {

// An engine with an empty scene and the clock at zero.
struct Fresh {
  Fresh() {
    Time::Reset();
    Random::Seed(1);
    engine = std::make_unique<Engine>();
    engine->RegisterScene("Bench", [](Scene&) {});
    engine->LoadNow("Bench");
  }
  ~Fresh() {
    engine.reset();
    Time::Reset();
  }
  Scene& scene() { return engine->GetScene(); }
  std::unique_ptr<Engine> engine;
};

// 20 "RealEnemy" objects among range(0) objects of other tags, created interleaved.
void FillTagged(Scene& s, int others) {
  const int every = others / 20 + 1;
  int enemies = 0;
  for (int i = 0; i < others; ++i) {
    s.CreateObject("o")->SetTag(i % 2 ? tags::Bullet : TagId());
    if (i % every == 0 && enemies < 20) s.CreateObject("e")->SetTag(tags::RealEnemy), ++enemies;
  }
  while (enemies < 20) s.CreateObject("e")->SetTag(tags::RealEnemy), ++enemies;
}

void BM_FindObjectsWithTag(benchmark::State& state) {
  Fresh f;
  FillTagged(f.scene(), static_cast<int>(state.range(0)));
  std::vector<SceneObject*> out;
  const TagId tag = tags::RealEnemy;
  for (auto _ : state) {
    f.scene().FindAllWithTag(tag, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["found"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FindObjectsWithTag)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_FindWithTag(benchmark::State& state) {
  Fresh f;
  FillTagged(f.scene(), static_cast<int>(state.range(0)));
  const TagId tag = tags::RealEnemy;
  for (auto _ : state) benchmark::DoNotOptimize(f.scene().TryFindWithTag(tag));
}
BENCHMARK(BM_FindWithTag)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000);

// The first of a tag after the older half of them went: range(0) destroyed, range(0) left (just
// too few holes to compact them away).
void BM_FindWithTagAfterDestroying(benchmark::State& state) {
  Fresh f;
  std::vector<SceneObject*> doomed;
  for (int i = 0; i < state.range(0); ++i) {
    doomed.push_back(f.scene().CreateObject("e"));
    doomed.back()->SetTag(tags::RealEnemy);
  }
  for (int i = 0; i < state.range(0); ++i) f.scene().CreateObject("e")->SetTag(tags::RealEnemy);
  for (auto* o : doomed) f.scene().Destroy(o);
  f.scene().EndFrame();
  const TagId tag = tags::RealEnemy;
  for (auto _ : state) benchmark::DoNotOptimize(f.scene().TryFindWithTag(tag));
}
BENCHMARK(BM_FindWithTagAfterDestroying)->Arg(20)->Arg(1000)->Arg(10000);

class Mover : public Behaviour {
 public:
  void FixedUpdate() override { ++steps; }
  void OnTriggerEnter(SceneObject&) override { ++contacts; }
  int steps = 0, contacts = 0;
};

class Idle : public Behaviour {
 public:
  void Update() override { ++frames; }
  int frames = 0;
};

// A shot: a body, a trigger collider and a behaviour.
const Template& SmallTemplate() {
  static const Template t{"shot", [](SceneObject& o) {
                            o.SetTag(tags::Bullet);
                            o.AddComponent<Rigidbody>()->SetVelocity({1, 0});
                            o.AddComponent<CircleCollider>(0.1f);
                            o.AddComponent<Mover>();
                          }};
  return t;
}

// Spawn and destroy of the small template, one batch of 64 per frame so that each copy gets its
// body in the physics step and loses it at the end of the frame; range(0) bodies stand around.
void BM_InstantiateDestroy(benchmark::State& state) {
  Fresh f;
  Time::fixedDeltaTime = 1.f / 60;
  for (int i = 0; i < state.range(0); ++i)
    f.scene().Instantiate(SmallTemplate(), Vec3{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f)});
  const int batch = 64;
  std::vector<SceneObject*> spawned(batch);
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i)
      spawned[i] = f.scene().Instantiate(SmallTemplate(), Vec3{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f)});
    f.scene().RunFixedStep();
    for (auto* o : spawned) f.scene().Destroy(o);
    f.scene().EndFrame();
  }
  state.counters["per_copy"] = benchmark::Counter(static_cast<double>(state.iterations()) * batch,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateDestroy)->Arg(0)->Arg(900);

// Copies spawned and destroyed again between two physics steps (a frame without a step, as at high
// frame rates): their bodies were asked for and are never made; range(0) copies a frame.
void BM_SpawnAndDestroyBetweenSteps(benchmark::State& state) {
  Fresh f;
  const int n = static_cast<int>(state.range(0));
  std::vector<SceneObject*> spawned(n);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) spawned[i] = f.scene().Instantiate(SmallTemplate(), Vec3{0, 0});
    for (auto* o : spawned) f.scene().Destroy(o);
    f.scene().EndFrame();
  }
  state.counters["per_copy"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SpawnAndDestroyBetweenSteps)->Arg(64)->Arg(1000)->Arg(10000);

// The same physics step with nothing spawned, to subtract.
void BM_StepOnly(benchmark::State& state) {
  Fresh f;
  Time::fixedDeltaTime = 1.f / 60;
  for (int i = 0; i < state.range(0); ++i)
    f.scene().Instantiate(SmallTemplate(), Vec3{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f)});
  for (auto _ : state) {
    f.scene().RunFixedStep();
    f.scene().EndFrame();
  }
}
BENCHMARK(BM_StepOnly)->Arg(0)->Arg(900);

// One whole frame of a busy scene: 1,000 objects with a per-frame behaviour, 200 of them with a
// moving body and a trigger collider, one physics step.
void BM_BusyFrame(benchmark::State& state) {
  Fresh f;
  Time::fixedDeltaTime = 1.f / 60;
  for (int i = 0; i < 800; ++i) f.scene().CreateObject("idle")->AddComponent<Idle>();
  for (int i = 0; i < 200; ++i) {
    SceneObject* o = f.scene().Instantiate(SmallTemplate(), Vec3{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f)});
    o->GetComponent<Rigidbody>()->SetVelocity({Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f)});
    o->AddComponent<Idle>();
  }
  const double dt = Time::fixedDeltaTime;
  for (auto _ : state) f.engine->Frame(dt);
}
BENCHMARK(BM_BusyFrame);

// Moves its object by its transform toward the middle, as a flame homes on the ship.
class Homing : public Behaviour {
 public:
  void FixedUpdate() override {
    Vec3 p = Object().Position();
    Object().SetPosition(p + (Vec3{0, 0, 0} - p) * 0.05f);
  }
};

// One physics step of a dense cloud: range(0) colliders without a body, moved by their transforms
// and renewed a sixtieth at a step, overlapping each other and 20 bodies standing among them.
void BM_BodylessColliderCloud(benchmark::State& state) {
  Fresh f;
  Time::fixedDeltaTime = 1.f / 60;
  static const Template flame{"flame", [](SceneObject& o) {
                                o.SetTag(tags::Enemy);
                                o.AddComponent<CircleCollider>(0.2f);
                                o.AddComponent<Homing>();
                              }};
  auto place = [] { return Vec3{Random::Range(-3.f, 3.f), Random::Range(-3.f, 3.f)}; };
  for (int i = 0; i < 20; ++i) {
    SceneObject* o = f.scene().Instantiate(SmallTemplate(), place());
    o->GetComponent<Rigidbody>()->SetVelocity({Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
  }
  const int n = static_cast<int>(state.range(0));
  std::vector<SceneObject*> cloud;
  for (int i = 0; i < n; ++i) cloud.push_back(f.scene().Instantiate(flame, place()));
  size_t next = 0, contacts = 0;
  for (auto _ : state) {
    for (int i = 0; i < std::max(1, n / 60); ++i, next = (next + 1) % cloud.size()) {
      f.scene().Destroy(cloud[next]);
      cloud[next] = f.scene().Instantiate(flame, place());
    }
    f.scene().RunFixedStep();
    contacts += f.scene().Physics().Contacts().size();
    f.scene().EndFrame();
  }
  state.counters["contacts_per_step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations());
}
// A fixed number of steps, so that two builds' contact counts can be compared.
BENCHMARK(BM_BodylessColliderCloud)->Arg(700)->Arg(2800)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
