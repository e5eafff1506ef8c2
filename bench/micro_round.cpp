// A career round under stress on the real "Level01" scene, headless: 100 running enemies chasing
// the ship and 50 of the ship's shots in flight, every one of them looking up its target each
// physics step. Kills and rams are made good at the start of every frame, so the load stays the
// same; the ship's health is kept out of reach so the round never ends. One iteration is one frame
// of 1/50 s (one physics step).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "play/GameManager.h"
#include "play/PlayerScript.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"
#include "state/SavedKeys.h"
#include "state/StateRegistry.h"

namespace {

void BM_CareerRoundUnderStress(benchmark::State& state) {
  const size_t enemies = static_cast<size_t>(state.range(0)), shots = static_cast<size_t>(state.range(1));
  Engine engine;
  bench_game::FreshGame(engine);
  engine.LoadNow("Level01");
  Scene& scene = engine.GetScene();
  auto* gm = scene.Find("GameManager")->GetComponent<GameManager>();
  const Template running = gm->runningEnemy;
  gm->runningEnemy = gm->shootingEnemy = gm->firingEnemy = gm->suisideEnemy = Template{};
  const Template shot = scene.Find("Player")->GetComponent<PlayerScript>()->bulletTemplate;
  engine.Frame(0.02);

  size_t made = 0;
  auto topUp = [&] {
    HealthScriptStatics::currentHelth = 1e9f;
    while (scene.CountWithTag(tags::RealEnemy) < enemies) {
      Vec3 at = GameManager::SpawnPoint(GameManager::kRunningEdges);
      scene.Instantiate(running, at, 0.f);
      ++made;
    }
    while (scene.CountWithTag(tags::Bullet) < shots) {
      Vec3 at{Random::Range(-8.f, 8.f), Random::Range(-4.5f, 4.5f), 0};
      SceneObject* s = scene.Instantiate(shot, at, Random::Range(0.f, 360.f));
      s->GetComponent<Rigidbody>()->SetVelocity({Random::Range(-11.f, 11.f), Random::Range(-11.f, 11.f)});
      scene.Destroy(s, 1);
      ++made;
    }
  };
  for (int i = 0; i < 50; ++i) {  // settle into the steady churn first
    topUp();
    engine.Frame(0.02);
  }
  made = 0;
  for (auto _ : state) {
    topUp();
    engine.Frame(0.02);
  }
  state.counters["replaced_per_frame"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  PlayerPrefs::ResetForTests();
}

}  // namespace

BENCHMARK(BM_CareerRoundUnderStress)->Args({100, 50})->Unit(benchmark::kMicrosecond);
