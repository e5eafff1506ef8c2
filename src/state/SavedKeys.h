// The 69 keys of saved progress in the preferences store: each key, the game-wide variable it
// mirrors and the value a missing key reads as. The table runs in load order, in five groups
// (career, money, statistics and settings; cursors bought; cursors in use; fire-rate upgrades;
// health upgrades).
#pragma once
#include <cstddef>
#include <span>

struct SavedKey {
  const char* key;
  int* intVar;      // exactly one of the two is set
  float* floatVar;
  float defaultValue;
  bool IsInt() const { return intVar != nullptr; }
};

namespace saved_keys {

// Index ranges [first, last) into All().
struct Range {
  std::size_t first, last;
};
inline constexpr Range kOthers{0, 10};          // levels, money, statistics, scheme, first install
inline constexpr Range kBuying{10, 19};         // "Cur2BuyIntSave" .. "Cur10BuyIntSave"
inline constexpr Range kUsing{19, 29};          // "Cur1UseIntSave" .. "Cur10UseIntSave"
inline constexpr Range kFireRate{29, 49};       // "cur1FRSave".., then "cur1FRPriceSave"..
inline constexpr Range kHealth{49, 69};         // "cur1HTSave".., then "cur1HTPriceSave"..
inline constexpr std::size_t kCount = 69;

std::span<const SavedKey> All();
std::span<const SavedKey> Slice(Range r);
// The key by name, or null.
const SavedKey* Find(const char* key);

// Reads one key into its variable (the missing-key default included) / writes the variable to it.
void Load(const SavedKey& k);
void Store(const SavedKey& k);

}  // namespace saved_keys
