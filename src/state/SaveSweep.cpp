#include "state/SaveSweep.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<SaveSweepEntry*>& Entries() {
  static std::vector<SaveSweepEntry*> entries;
  return entries;
}
}  // namespace

struct SaveSweepAccess {
  static void Write(SaveSweepEntry& e) {
    if (e.owner_.IsActiveAndEnabled()) e.write_(e.owner_);
  }
};

SaveSweepEntry::SaveSweepEntry(Behaviour& owner, void (*write)(Behaviour&)) : owner_(owner), write_(write) {
  Entries().push_back(this);
}

SaveSweepEntry::~SaveSweepEntry() {
  auto& all = Entries();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void save_sweep::Run() {
  // A copy: a write never creates or destroys a writer, but the list must not move under the loop.
  const std::vector<SaveSweepEntry*> now = Entries();
  for (SaveSweepEntry* e : now) SaveSweepAccess::Write(*e);
}
