// The game as the round benchmarks start it: clocks and the random sequence at their start, the
// game-wide state at its program-start values with the (empty) store's saved progress loaded, and
// all content registered on the engine. The caller loads its scene.
#pragma once
#include "content/Content.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "state/SavedKeys.h"
#include "state/StateRegistry.h"

namespace bench_game {

inline void FreshGame(Engine& engine) {
  Time::Reset();
  Random::Seed(1);
  RegisterGameStatics();
  Statics::ResetAll();
  PlayerPrefs::ResetForTests();
  for (const SavedKey& k : saved_keys::All()) saved_keys::Load(k);
  RegisterContent(engine);
}

}  // namespace bench_game
