#include "state/SavedKeys.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Prefs.h"
#include "state/GameStatics.h"

namespace saved_keys {
namespace {

constexpr std::size_t kGroups = static_cast<std::size_t>(SaveGroup::kHealth) + 1;

struct Table {
  std::vector<SavedKey> keys;
  std::array<std::span<const SavedKey>, kGroups> groups;
};

Table Build() {
  Table t;
  GameStatics::ForEach([&](const char* owner, const char* name, auto* variable, const SavedAs& saved) {
    if (!saved.key) return;
    using T = std::remove_pointer_t<decltype(variable)>;
    if constexpr (std::is_same_v<T, int>)
      t.keys.push_back({saved.key, variable, nullptr, saved.missingValue, saved.group});
    else if constexpr (std::is_same_v<T, float>)
      t.keys.push_back({saved.key, nullptr, variable, saved.missingValue, saved.group});
    else
      throw std::logic_error(std::string("statics table: ") + owner + "." + name +
                             " has a key but the store keeps only ints and floats");
  });
  std::stable_sort(t.keys.begin(), t.keys.end(),
                   [](const SavedKey& a, const SavedKey& b) { return a.group < b.group; });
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

void Load(const SavedKey& k) {
  if (k.intVar)
    *k.intVar = PlayerPrefs::GetInt(k.key, static_cast<int>(k.defaultValue));
  else
    *k.floatVar = PlayerPrefs::GetFloat(k.key, k.defaultValue);
}

void Store(const SavedKey& k) {
  if (k.intVar)
    PlayerPrefs::SetInt(k.key, *k.intVar);
  else
    PlayerPrefs::SetFloat(k.key, *k.floatVar);
}

}  // namespace saved_keys
