// The behaviours that write saved keys every frame (the saving behaviour, the levels and the
// scores) each hold an entry here for as long as they live. Before every commit the store runs
// their writes once more (save_sweep::Run), so that a commit, the last one at exit included, holds
// what changed after they ran in the frame: a record raised in the frame, a kill or an advert
// reward paid after them, a game counted when a round was created.
#pragma once
#include "platform/Behaviour.h"

class SaveSweepEntry {
 public:
  SaveSweepEntry(Behaviour& owner, void (*write)(Behaviour&));
  ~SaveSweepEntry();
  SaveSweepEntry(const SaveSweepEntry&) = delete;
  SaveSweepEntry& operator=(const SaveSweepEntry&) = delete;

 private:
  friend struct SaveSweepAccess;
  Behaviour& owner_;
  void (*write_)(Behaviour&);
};

namespace save_sweep {
// Runs the writes of every live writer whose object is active and that is enabled, in the order
// they were created.
void Run();
}  // namespace save_sweep
