/*
 * Keeps one table of typed pointers to variables, each with a copy of its value at registration,
 * which ResetAll writes back.
 */
#include "platform/Statics.h"

namespace {
std::vector<Statics::Entry>& Table() {
  static std::vector<Statics::Entry> table;
  return table;
}
}  // namespace

void Statics::Register(const std::string& owner, const std::string& name, Ref ref) {
  // A repeated owner and name keeps the first pointer and initial value.
  if (Find(owner, name)) return;
  Value initial = std::visit([](auto* p) -> Value { return *p; }, ref);
  Table().push_back({owner, name, ref, initial});
}

void Statics::ResetAll() {
  for (auto& e : Table()) {
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          *p = std::get<T>(e.initial);
        },
        e.ref);
  }
}

const std::vector<Statics::Entry>& Statics::All() { return Table(); }

const Statics::Entry* Statics::Find(const std::string& owner, const std::string& name) {
  // The returned pointer holds only until the next Register, which may move the entries.
  for (auto& e : Table())
    if (e.owner == owner && e.name == name) return &e;
  return nullptr;
}
