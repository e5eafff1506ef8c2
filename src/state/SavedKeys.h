// The keys of saved progress in the preferences store: each key, the game-wide variable it mirrors,
// the value a missing key reads as and the saving behaviour's group it belongs to, all made from
// the rows of the statics table (state/StaticsTable.h). Within a group the keys run in the order of
// the rows.
#pragma once
#include <span>

#include "state/StaticsTable.h"

struct SavedKey {
  const char* key;
  int* intVar;  // exactly one of the two is set
  float* floatVar;
  float defaultValue;
  SaveGroup group;
  bool IsInt() const { return intVar != nullptr; }
};

namespace saved_keys {

// Every key, group by group (others, buying, using, fire rate, health).
std::span<const SavedKey> All();
// The keys of one group.
std::span<const SavedKey> Group(SaveGroup group);
// The key by name, or null.
const SavedKey* Find(const char* key);

// Reads one key into its variable (the missing-key default included) / writes the variable to it.
void Load(const SavedKey& k);
void Store(const SavedKey& k);

}  // namespace saved_keys
