/*
 * Gathers a record of each routine table as it is made. Problems found while static objects are
 * being built, where a throw could not be caught, are kept as text and thrown later by
 * CheckRoutineTables.
 */
#include "platform/Routines.h"

namespace routine_tables {
namespace {
struct Recorded {
  const void* table;
  std::string owner;
  std::vector<std::string> names;
  std::vector<std::string> problems;
};
std::vector<Recorded>& Tables() {
  // Built on first use, so a table in another source file can record itself whatever the order of
  // static initialisation.
  static std::vector<Recorded> tables;
  return tables;
}
}  // namespace

void Record(const void* table, const char* owner, std::vector<std::string> names, std::vector<std::string> problems) {
  // Put in front, so FirstProblem gives the shared owner before the table's own problems.
  for (const auto& t : Tables())
    if (t.owner == owner) problems.insert(problems.begin(), std::string("two routine tables are made for ") + owner);
  Tables().push_back({table, owner, std::move(names), std::move(problems)});
}

void Erase(const void* table) {
  std::erase_if(Tables(), [table](const Recorded& t) { return t.table == table; });
}

std::vector<std::string> AllNames() {
  std::vector<std::string> all;
  for (const auto& t : Tables())
    for (const auto& n : t.names) all.push_back(t.owner + "." + n);
  return all;
}

std::string FirstProblem() {
  for (const auto& t : Tables())
    if (!t.problems.empty()) return t.problems.front();
  return "";
}
}  // namespace routine_tables

void CheckRoutineTables() {
  if (std::string p = routine_tables::FirstProblem(); !p.empty()) throw std::logic_error("routine table: " + p);
}
