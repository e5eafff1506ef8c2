#include "state/StateRegistry.h"

#include "platform/Statics.h"
#include "state/GameStatics.h"

void RegisterGameStatics() {
  // The registry records each variable's value at its first registration as the value to restore,
  // so this must first run before anything writes them; later calls change nothing.
  static bool done = false;
  if (done) return;
  done = true;
  GameStatics::ForEach([](const char* owner, const char* name, auto* variable, const SavedAs&) {
    Statics::Register(owner, name, variable);
  });
}

namespace {
// Registers at program start, before any behaviour can write a value.
[[maybe_unused]] const bool registeredAtStart = (RegisterGameStatics(), true);
}  // namespace
