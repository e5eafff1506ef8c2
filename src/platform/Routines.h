// Button routines, each named once. A behaviour whose public routines are bound to buttons lists
// them in one table beside its code, the name made from the member so the two cannot drift apart:
//
//   // MainSceneCanvas.h, in the class:
//   static const RoutineTable<MainSceneCanvas> kRoutines;
//   // MainSceneCanvas.cpp:
//   const RoutineTable<MainSceneCanvas> MainSceneCanvas::kRoutines{"MainSceneCanvas", {
//       ARENA_ROUTINE(MainSceneCanvas, PauseButton),
//       ARENA_ROUTINE(MainSceneCanvas, NextLevelButton),
//   }};
//
// A scene then binds a button to the member, `Bound(round, &MainSceneCanvas::PauseButton)`, and the
// owner and routine names that `click` lines, button lookups and the log use come from the table.
//
// A family of routines that differ only in a number (one per ship, say) is one member taking the
// number, listed once per number under its own name:
//
//   ARENA_ROUTINE_WITH(ShopScript, "BuyCursor7", Buy, 7),
//
// and bound with the number, `Bound(shop, &ShopScript::Buy, 7)`.
// A table that lists a name or a member twice, or two tables of one owner, fail the start-up check
// (CheckRoutineTables); a button bound to a member its table does not list fails as its scene is
// built. Both throw std::logic_error with a message that names the owner and the routine.
#pragma once
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// What a button's click reaches: the owner and routine names, and the call.
struct Binding {
  std::string owner;
  std::string routine;
  std::function<void()> call;
};

// One table entry: the routine's name and its member, or its member taking a number and the number.
template <class T>
struct Routine {
  const char* name;
  void (T::*member)() = nullptr;
  void (T::*numbered)(int) = nullptr;
  int number = 0;

  bool SameCall(const Routine& o) const {
    return member ? member == o.member : numbered == o.numbered && number == o.number;
  }
};

// clang-format off
// The entry for `Type::member`, named by the member itself.
#define ARENA_ROUTINE(Type, member) ::Routine<Type>{#member, &Type::member}
// The entry named `name` that calls `Type::member(number)`.
#define ARENA_ROUTINE_WITH(Type, name, member, number) ::Routine<Type>{name, nullptr, &Type::member, number}
// clang-format on

namespace routine_tables {
// Every table records its owner and names here as it is made (before main runs, for the game's
// tables), so the start-up check can see them all; a table that ends takes its record along.
void Record(const void* table, const char* owner, std::vector<std::string> names, std::vector<std::string> problems);
void Erase(const void* table);
// The names of every recorded table, as "Owner.Routine", in recording order.
std::vector<std::string> AllNames();
// The first problem found in the recorded tables, or empty.
std::string FirstProblem();
}  // namespace routine_tables

// Throws std::logic_error when a recorded table names a routine or a member twice, or two tables
// share an owner. The program runs it at start-up, before any scene is built.
void CheckRoutineTables();

template <class T>
class RoutineTable {
 public:
  RoutineTable(const char* owner, std::initializer_list<Routine<T>> routines) : owner_(owner), routines_(routines) {
    std::vector<std::string> names, problems;
    for (size_t i = 0; i < routines_.size(); ++i) {
      names.push_back(routines_[i].name);
      for (size_t j = 0; j < i; ++j) {
        if (std::string(routines_[j].name) == routines_[i].name)
          problems.push_back(std::string(owner) + " lists the routine \"" + routines_[i].name + "\" twice");
        else if (routines_[j].SameCall(routines_[i]))
          problems.push_back(std::string(owner) + " lists one member under two names, \"" + routines_[j].name +
                             "\" and \"" + routines_[i].name + "\"");
      }
    }
    if (!problems.empty()) problem_ = problems.front();
    routine_tables::Record(this, owner, std::move(names), std::move(problems));
  }
  ~RoutineTable() { routine_tables::Erase(this); }
  RoutineTable(const RoutineTable&) = delete;
  RoutineTable& operator=(const RoutineTable&) = delete;

  const char* Owner() const { return owner_; }
  const std::vector<Routine<T>>& All() const { return routines_; }

  // The routine's entry; throws when the table does not list the member (with that number).
  const Routine<T>& EntryOf(void (T::*member)()) const { return Find(Routine<T>{"", member}); }
  const Routine<T>& EntryOf(void (T::*member)(int), int number) const {
    return Find(Routine<T>{"", nullptr, member, number});
  }
  const char* NameOf(void (T::*member)()) const { return EntryOf(member).name; }
  const char* NameOf(void (T::*member)(int), int number) const { return EntryOf(member, number).name; }

 private:
  const Routine<T>& Find(const Routine<T>& wanted) const {
    if (!problem_.empty()) throw std::logic_error("routine table: " + problem_);
    for (const auto& r : routines_)
      if (r.SameCall(wanted)) return r;
    throw std::logic_error(std::string("a button is bound to a routine of ") + owner_ +
                           " that its routine table does not list; add it to " + owner_ + "::kRoutines");
  }

  const char* owner_;
  std::vector<Routine<T>> routines_;
  std::string problem_;
};

// The routine's name as `click` lines give it.
template <class T>
std::string RoutineName(void (T::*member)()) {
  return T::kRoutines.NameOf(member);
}

// A binding that calls `member` on `self`.
template <class T>
Binding Bound(T* self, void (T::*member)()) {
  return {T::kRoutines.Owner(), T::kRoutines.NameOf(member), [self, member] { (self->*member)(); }};
}

template <class T>
std::string RoutineName(void (T::*member)(int), int number) {
  return T::kRoutines.NameOf(member, number);
}

// A binding that calls `member(number)` on `self`.
// (The member may be a base class's: the binding's owner is `T`, the behaviour bound.)
template <class T>
Binding Bound(T* self, std::type_identity_t<void (T::*)(int)> member, int number) {
  return {T::kRoutines.Owner(), T::kRoutines.NameOf(member, number),
          [self, member, number] { (self->*member)(number); }};
}

// A binding that calls `member` on the behaviour `*holder` points to at the click (nothing while it
// is null), for a behaviour that outlives the scene building the button, as `&MusicScript::instance`.
template <class T>
Binding Bound(T* const* holder, void (T::*member)()) {
  return {T::kRoutines.Owner(), T::kRoutines.NameOf(member), [holder, member] {
            if (T* self = *holder) (self->*member)();
          }};
}
