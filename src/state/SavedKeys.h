// The keys of saved progress in the preferences store: each key, the game-wide variable it mirrors,
// the value a missing key reads as, the saving behaviour's group it is loaded with and who writes
// it back, all made from the rows of the statics table (state/StaticsTable.h). Within a group the
// keys run in the order of the rows. Code reads and writes a key through its row, never by
// spelling the key: the writers by their SavedBy flag (StoreWrittenBy), a single variable by
// naming it (Stored<LevelsScriptStatics::currentLevelFloat>(), which does not compile for a
// variable without a key).
#pragma once
#include <span>
#include <type_traits>

#include "state/GameStatics.h"
#include "state/StaticsTable.h"

struct SavedKey {
  const char* key;
  int* intVar;  // exactly one of the two is set
  float* floatVar;
  float defaultValue;
  SaveGroup group;
  unsigned writers;  // SavedBy flags
  bool IsInt() const { return intVar != nullptr; }
  bool Mirrors(const void* variable) const { return variable == intVar || variable == floatVar; }
};

namespace saved_keys {

// Every key, group by group (others, buying, using, fire rate, health).
std::span<const SavedKey> All();
// The keys of one group.
std::span<const SavedKey> Group(SaveGroup group);
// The key by name, or null.
const SavedKey* Find(const char* key);
// The key that mirrors this variable, or null.
const SavedKey* Of(const void* variable);

// Reads one key into its variable (the missing-key default included) / writes the variable to it.
void Load(const SavedKey& k);
void Store(const SavedKey& k);
// Writes `value` under the key instead of what its variable holds.
void Store(const SavedKey& k, float value);
// What the store holds under the key, or its default (the variable is left as it is).
float StoredFloat(const SavedKey& k);
int StoredInt(const SavedKey& k);

// Writes every key that one writer (a SavedBy flag) writes, within one group or in all of them.
void StoreWrittenBy(unsigned writer, SaveGroup group);
void StoreWrittenBy(unsigned writer);

// The key of one named variable (`Row<MoneyScriptStatics::MoneyAmount>()`).
template <auto& variable>
constexpr SavedKey Row() {
  using T = std::remove_cvref_t<decltype(variable)>;
  constexpr SavedAs saved = GameStatics::SavedAsOf<variable>();
  static_assert(saved.key != nullptr, "this variable has no key in the preferences store");
  if constexpr (std::is_same_v<T, int>)
    return {saved.key, &variable, nullptr, saved.missingValue, saved.group, saved.writers};
  else return {saved.key, nullptr, &variable, saved.missingValue, saved.group, saved.writers};
}

// What the store holds for a variable (or its key's default), in the variable's own type.
template <auto& variable>
auto Stored() {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(variable)>, int>) return StoredInt(Row<variable>());
  else return StoredFloat(Row<variable>());
}
// Reads a variable's key into it.
template <auto& variable>
void Load() {
  Load(Row<variable>());
}

}  // namespace saved_keys
