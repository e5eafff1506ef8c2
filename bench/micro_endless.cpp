// An extreme endless round on the real "EndlessMode" scene, headless, played by the built-in
// player with its health kept out of reach so the round never ends. `BM_EndlessExtremeAfter120s`
// plays the first 120 s of game time (the running period is at its floor of 0.1 s from 50 s on)
// and then times one frame of 1/60 s per iteration, with the live objects of the scene.
// `BM_EndlessExtremeThirtyMinutes` plays 30 minutes of game time once and reports the most and the
// last live objects, and the CPU per frame over the whole round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/Autoplay.h"
#include "bench_game.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/GameManagerEMStatics.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// One extreme endless round, as the program runs it with --autoplay.
class EndlessRound {
 public:
  EndlessRound() {
    bench_game::FreshGame(engine_);
    Input::State() = InputState{};
    StartSceneCanvasStatics::extreme = true;
    engine_.LoadNow("EndlessMode");
  }
  ~EndlessRound() {
    PlayerPrefs::ResetForTests();
    Input::State() = InputState{};
  }
  void Frame() {
    HealthScriptStatics::currentHelth = 1e9f;
    Input::State().BeginFrame();
    player_.Drive(engine_.GetScene(), Input::State());
    engine_.Frame(kFrame);
  }
  void PlayUntil(double seconds) {
    while (Time::time < seconds) Frame();
  }
  size_t Objects() { return engine_.GetScene().ObjectCount(); }
  size_t Enemies() { return engine_.GetScene().CountWithTag(tags::RealEnemy); }

 private:
  Engine engine_;
  Autoplay player_;
};

void BM_EndlessExtremeAfter120s(benchmark::State& state) {
  auto round = std::make_unique<EndlessRound>();
  round->PlayUntil(120);
  size_t most = 0, sum = 0, enemies = 0;
  for (auto _ : state) {
    round->Frame();
    const size_t n = round->Objects();
    most = std::max(most, n);
    sum += n;
    enemies += round->Enemies();
  }
  state.counters["enemies_mean"] = static_cast<double>(enemies) / static_cast<double>(state.iterations());
  state.counters["running_period_s"] = GameManagerEMStatics::runningEnemyRate;
  state.counters["live_objects_mean"] = static_cast<double>(sum) / static_cast<double>(state.iterations());
  state.counters["live_objects_max"] = static_cast<double>(most);
}

void BM_EndlessExtremeThirtyMinutes(benchmark::State& state) {
  for (auto _ : state) {
    EndlessRound round;
    size_t most = 0;
    int64_t frames = 0;
    while (Time::time < 30 * 60) {
      round.Frame();
      most = std::max(most, round.Objects());
      ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["live_objects_max"] = static_cast<double>(most);
    state.counters["live_objects_last"] = static_cast<double>(round.Objects());
    state.counters["cpu_per_frame_us"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

}  // namespace

BENCHMARK(BM_EndlessExtremeAfter120s)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndlessExtremeThirtyMinutes)->Iterations(1)->Unit(benchmark::kSecond);
