/*
 * Turns tag names into small indices into one shared table, so tags can be compared without
 * comparing text. Names are only ever appended, which keeps each index valid.
 */
#include "platform/Tags.h"

#include <deque>
#include <stdexcept>

namespace {
// A deque, so the names handed out stay where they are as more are declared.
std::deque<std::string>& Names() {
  // Index 0 is taken before any declaration.
  static std::deque<std::string> names{"Untagged"};
  return names;
}

int IndexOf(std::string_view name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

TagId TagId::Declare(std::string_view name) {
  if (const int i = IndexOf(name); i >= 0) return TagId(static_cast<uint16_t>(i));
  auto& names = Names();
  // Index 65535 is the last that fits, so a 65537th name throws.
  if (names.size() > UINT16_MAX) throw std::logic_error("too many tags");
  names.emplace_back(name);
  return TagId(static_cast<uint16_t>(names.size() - 1));
}

// Unlike Declare, an unknown name throws and adds nothing.
TagId TagId::Named(std::string_view name) {
  if (const int i = IndexOf(name); i >= 0) return TagId(static_cast<uint16_t>(i));
  throw std::logic_error("there is no tag named \"" + std::string(name) + "\"");
}

size_t TagId::Count() { return Names().size(); }

const std::string& TagId::Name() const { return Names()[index_]; }
