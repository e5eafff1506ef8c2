// The heaviest fight of a career round: ten firing enemies spraying from within range (three
// flame particles each per physics step) while a hundred running enemies close in. CPU time per
// 60 fps frame of the whole headless game, on the real "Level01" scene.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/Content.h"
#include "content/EnemyTemplates.h"
#include "content/RoundTemplates.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "play/GameManager.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/StateRegistry.h"

namespace {

void BM_TenFiringEnemiesAndAHundredRunners(benchmark::State& state) {
  Time::Reset();
  Random::Seed(1);
  RegisterGameStatics();
  Statics::ResetAll();
  PlayerPrefs::ResetForTests();
  Engine engine;
  RegisterContent(engine);
  engine.LoadNow("Level01");
  engine.Frame(1.0 / 60);
  // Only the enemies placed here.
  auto* spawner = engine.GetScene().Find("GameManager")->GetComponent<GameManager>();
  spawner->runningEnemy = spawner->shootingEnemy = spawner->firingEnemy = spawner->suisideEnemy = Template{};
  LevelsScriptStatics::wantedKilledEnemiesNum = 1e9f;
  HealthScriptStatics::currentHelth = 1e9f;

  Scene& scene = engine.GetScene();
  const Template firing = FiringEnemyTemplate();
  const Template running = RunningEnemyTemplate();
  for (int i = 0; i < 10; ++i) {
    float a = i * 0.628f;
    scene.Instantiate(firing, Vec3{3.1f * std::cos(a), 3.1f * std::sin(a), 0}, 0.f);
  }
  // Far enough out that none reaches the ship while the frames are measured.
  for (int i = 0; i < 100; ++i) {
    float a = i * 0.0628f, r = 60 + (i % 10) * 3.f;
    scene.Instantiate(running, Vec3{r * std::cos(a), r * std::sin(a), 0}, 0.f);
  }
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);  // the flames reach their steady count

  size_t flames = 0, frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0 / 60);
    flames += scene.CountWithTag(tags::Enemy);
    ++frames;
  }
  state.counters["flames_alive"] = static_cast<double>(flames) / static_cast<double>(frames);
  state.counters["enemies"] = static_cast<double>(scene.CountWithTag(tags::RealEnemy));
  PlayerPrefs::ResetForTests();
}
BENCHMARK(BM_TenFiringEnemiesAndAHundredRunners)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
