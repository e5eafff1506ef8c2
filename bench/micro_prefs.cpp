// The per-frame cost of the preferences store: the game writes about 70 keys every frame, almost
// always with the values they already hold, then the frame loop ticks the store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "platform/PrefsStore.h"

namespace {

constexpr int kKeys = 70;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("wantedKilledEnemiesNumSave" + std::to_string(i));
  return keys;
}

// 70 writes of existing keys by std::string, half ints and half floats, values unchanged.
void BM_Prefs70WritesUnchanged(benchmark::State& state) {
  PrefsStore store;
  auto keys = Keys();
  for (int i = 0; i < kKeys; ++i) i % 2 ? store.SetFloat(keys[i], i * 0.5f) : store.SetInt(keys[i], i);
  for (auto _ : state) {
    for (int i = 0; i < kKeys; ++i) i % 2 ? store.SetFloat(keys[i], i * 0.5f) : store.SetInt(keys[i], i);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Prefs70WritesUnchanged);

// The same with a new value every time (an update in place, no allocation).
void BM_Prefs70WritesChanged(benchmark::State& state) {
  PrefsStore store;
  auto keys = Keys();
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (int i = 0; i < kKeys; ++i) i % 2 ? store.SetFloat(keys[i], float(n + i)) : store.SetInt(keys[i], n + i);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Prefs70WritesChanged);

// Through the static API with string literals, as the game's behaviours call it.
void BM_Prefs70LiteralWritesGlobal(benchmark::State& state) {
  PlayerPrefs::ResetForTests();
  for (auto _ : state) {
    // clang-format off
#define W10(p)                                                                  \
  PlayerPrefs::SetFloat(p "MoneyAmountSave", 10.f);                             \
  PlayerPrefs::SetInt(p "PlayedGames", 3);                                      \
  PlayerPrefs::SetFloat(p "currentLevelFloatSave", 4.f);                        \
  PlayerPrefs::SetInt(p "Cur2BuyIntSave", 1);                                   \
  PlayerPrefs::SetInt(p "Cur10UseIntSave", 0);                                  \
  PlayerPrefs::SetFloat(p "wantedKilledEnemiesNumSave", 11.f);                  \
  PlayerPrefs::SetInt(p "AnalogControlsSave", 1);                               \
  PlayerPrefs::SetFloat(p "highScore", 1234.5f);                                \
  PlayerPrefs::SetFloat(p "KillsNumber", 77.f);                                 \
  PlayerPrefs::SetInt(p "TotalLosts", 2);
    W10("a") W10("b") W10("c") W10("d") W10("e") W10("f") W10("g")
#undef W10
    benchmark::ClobberMemory();
    // clang-format on
  }
  PlayerPrefs::ResetForTests();
}
BENCHMARK(BM_Prefs70LiteralWritesGlobal);

// A frame's Tick when nothing changed since the last commit, on a store with its file open.
void BM_PrefsTickUnchanged(benchmark::State& state) {
  char dir[] = "/tmp/prefs-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string path = std::string(dir) + "/prefs.txt";
  {
    PrefsStore store;
    store.Open(path);
    auto keys = Keys();
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i);
    store.Flush();
    double t = 0;
    for (auto _ : state) {
      t += 1.0 / 60;
      store.Tick(t);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsTickUnchanged);

// The frame thread's part of a commit (the snapshot handed to the writer) on a store opened on a
// file that also holds `range(0)` keys the game never writes: the game's 70 keys change, then the
// frame loop ticks the store into a commit.
void BM_PrefsCommitWithOtherKeys(benchmark::State& state) {
  char dir[] = "/tmp/prefs-bench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::string path = std::string(dir) + "/prefs.txt";
  {
    PrefsStore filler;
    filler.Open(path);
    for (int64_t i = 0; i < state.range(0); ++i) filler.SetInt("other" + std::to_string(i), int(i));
    filler.Flush();
  }
  {
    PrefsStore store;
    store.Open(path);
    auto keys = Keys();
    double t = 0;
    int n = 0;
    for (auto _ : state) {
      ++n;
      for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], n + i);
      store.CommitSoon();
      store.Tick(t += 1.0 / 60);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsCommitWithOtherKeys)->Arg(0)->Arg(400000)->Unit(benchmark::kMicrosecond);

}  // namespace
