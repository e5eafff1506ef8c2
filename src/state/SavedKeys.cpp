/*
 * Builds one table from the statics rows and moves values between the game-wide variables and the
 * preferences store. Rows that carry a key are gathered once, sorted by group and cut into one
 * span per group; lookups by name, by variable address or by writer then scan that table. It holds
 * pointers to the variables, not their values, so a load writes straight into the variable and a
 * store reads what it holds at that moment.
 */
#include "state/SavedKeys.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/Prefs.h"
#include "state/GameStatics.h"

// Every key has a writer the game knows and is an int or a float: a row that breaks either does
// not compile.
#define ARENA_CHECK_SAVED_ROW(owner, type, name, initial, saved)                                   \
  static_assert(!(saved).key || ((saved).writers != 0 && ((saved).writers & ~SavedBy::kAll) == 0), \
                #owner "." #name ": a saved key that nothing writes");                             \
  static_assert(!(saved).key || std::is_same_v<type, int> || std::is_same_v<type, float>,          \
                #owner "." #name ": the store keeps only ints and floats");
ARENA_GAME_STATICS(ARENA_CHECK_SAVED_ROW)
#undef ARENA_CHECK_SAVED_ROW

namespace saved_keys {
namespace {

// Sized from the last enumerator, so kHealth must stay last: 5 + 1 gives 6 slots, kNone's
// included.
constexpr std::size_t kGroups = static_cast<std::size_t>(SaveGroup::kHealth) + 1;

struct Table {
  std::vector<SavedKey> keys;
  std::array<std::span<const SavedKey>, kGroups> groups;
};

Table Build() {
  Table t;
  GameStatics::ForEach([&](const char*, const char*, auto* variable, const SavedAs& saved) {
    if (!saved.key) return;
    using T = std::remove_pointer_t<decltype(variable)>;
    if constexpr (std::is_same_v<T, int>)
      t.keys.push_back({saved.key, variable, nullptr, saved.missingValue, saved.group, saved.writers});
    else if constexpr (std::is_same_v<T, float>)
      t.keys.push_back({saved.key, nullptr, variable, saved.missingValue, saved.group, saved.writers});
  });
  // Brings each group's keys together, as the spans below need; being stable, it keeps the row
  // order within a group.
  std::stable_sort(t.keys.begin(), t.keys.end(),
                   [](const SavedKey& a, const SavedKey& b) { return a.group < b.group; });
  // Taken only after the last push_back and the sort. The spans point into the vector's heap
  // buffer, which survives a move of the table; a copy's spans would still point into the
  // original.
  const std::span<const SavedKey> all = t.keys;
  for (std::size_t g = 0; g < kGroups; ++g) {
    auto first = std::find_if(all.begin(), all.end(), [g](const SavedKey& k) { return k.group == SaveGroup(g); });
    auto last = std::find_if(first, all.end(), [g](const SavedKey& k) { return k.group != SaveGroup(g); });
    t.groups[g] = std::span<const SavedKey>(first, last);
  }
  return t;
}

const Table& TheTable() {
  static const Table table = Build();
  return table;
}

}  // namespace

std::span<const SavedKey> All() { return TheTable().keys; }

std::span<const SavedKey> Group(SaveGroup group) { return TheTable().groups[static_cast<std::size_t>(group)]; }

const SavedKey* Find(const char* key) {
  for (const auto& k : TheTable().keys)
    if (std::strcmp(k.key, key) == 0) return &k;
  return nullptr;
}

// Compares addresses, not values. The address must not be null, because each row holds one null
// pointer that would match it.
const SavedKey* Of(const void* variable) {
  for (const auto& k : TheTable().keys)
    if (k.Mirrors(variable)) return &k;
  return nullptr;
}

void Load(const SavedKey& k) {
  if (k.intVar) *k.intVar = StoredInt(k);
  else *k.floatVar = StoredFloat(k);
}

void Store(const SavedKey& k) {
  if (k.intVar) PlayerPrefs::SetInt(k.key, *k.intVar);
  else PlayerPrefs::SetFloat(k.key, *k.floatVar);
}

// An int key drops the fraction: 2.9 is stored as 2.
void Store(const SavedKey& k, float value) {
  if (k.intVar) PlayerPrefs::SetInt(k.key, static_cast<int>(value));
  else PlayerPrefs::SetFloat(k.key, value);
}

float StoredFloat(const SavedKey& k) { return PlayerPrefs::GetFloat(k.key, k.defaultValue); }
int StoredInt(const SavedKey& k) { return PlayerPrefs::GetInt(k.key, static_cast<int>(k.defaultValue)); }

// Writers are bit flags, so a key with several is stored by each: kSavingScript | kScoresScript is
// 1 | 4 = 5, and 5 & 4 is not zero.
void StoreWrittenBy(unsigned writer, SaveGroup group) {
  for (const auto& k : Group(group))
    if (k.writers & writer) Store(k);
}

void StoreWrittenBy(unsigned writer) {
  for (const auto& k : TheTable().keys)
    if (k.writers & writer) Store(k);
}

}  // namespace saved_keys
