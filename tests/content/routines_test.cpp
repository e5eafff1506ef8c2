// Button routines named once: the tables' start-up check, bindings that take their names from the
// tables, and the real scenes, whose every button answers to a listed routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../support/GameFixture.h"
#include "platform/Render.h"
#include "platform/Routines.h"

namespace {

// Each member leaves its own trace, a count or the last page number, so a test can tell which one
// a binding really called.
struct Panel {
  static const RoutineTable<Panel> kRoutines;
  int opened = 0, closed = 0;
  void OpenButton() { ++opened; }
  void CloseButton() { ++closed; }
  void Unlisted() {}
  int page = 0;
  void Page(int n) { page = n; }
};
// Page stands here twice, told apart by its number, so a row is identified by member and number
// together. Unlisted has no row, and a later test relies on that.
const RoutineTable<Panel> Panel::kRoutines{"Panel",
                                           {
                                               ARENA_ROUTINE(Panel, OpenButton),
                                               ARENA_ROUTINE(Panel, CloseButton),
                                               ARENA_ROUTINE_WITH(Panel, "Page1", Page, 1),
                                               ARENA_ROUTINE_WITH(Panel, "Page2", Page, 2),
                                           }};

TEST(Routines, ABindingTakesItsNamesFromTheTableAndCallsTheMember) {
  Panel panel;
  // Only the member pointer is passed; both strings checked below have to come from the matching
  // row of the table.
  Binding b = Bound(&panel, &Panel::CloseButton);
  EXPECT_EQ(b.owner, "Panel");
  EXPECT_EQ(b.routine, "CloseButton");
  b.call();
  EXPECT_EQ(panel.closed, 1);
  EXPECT_EQ(panel.opened, 0);
  EXPECT_EQ(RoutineName(&Panel::OpenButton), "OpenButton");
}

TEST(Routines, ANumberedBindingCarriesItsNumberAndItsOwnName) {
  Panel panel;
  // The 2 does two jobs: it picks the "Page2" row and it is the argument handed to Page, which
  // takes page from 0 to 2.
  Binding b = Bound(&panel, &Panel::Page, 2);
  EXPECT_EQ(b.owner, "Panel");
  EXPECT_EQ(b.routine, "Page2");
  b.call();
  EXPECT_EQ(panel.page, 2);
  EXPECT_EQ(RoutineName(&Panel::Page, 1), "Page1");
  // Rows exist for 1 and 2 only, so 3 is refused while binding, before there is anything to click.
  EXPECT_THROW(Bound(&panel, &Panel::Page, 3), std::logic_error) << "a number the table does not list";
}

TEST(Routines, ABindingThroughAHolderReachesWhateverItHoldsAtTheClick) {
  // The binding is given the address of this pointer, not of a Panel, and reads it at each call.
  // Static storage keeps that address valid for as long as a binding may live.
  static Panel* holder = nullptr;
  Binding b = Bound(&holder, &Panel::OpenButton);
  b.call();  // nothing held: nothing happens
  Panel later;
  holder = &later;
  b.call();
  EXPECT_EQ(later.opened, 1);
  // The pointer outlives `later`, so it is cleared before that local goes away.
  holder = nullptr;
}

TEST(Routines, AButtonBoundToARoutineTheTableDoesNotListFails) {
  Panel panel;
  try {
    Bound(&panel, &Panel::Unlisted);
    FAIL() << "an unlisted routine was bound";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Panel::kRoutines"), std::string::npos) << e.what();
  }
}

struct Twice {
  static const RoutineTable<Twice> kRoutines;
  void A() {}
  void B() {}
  void N(int) {}
};
// This table lives for the whole program and holds the owner name "Twice". B and N are left out,
// free for the cases below to list.
const RoutineTable<Twice> Twice::kRoutines{"Twice", {ARENA_ROUTINE(Twice, A)}};

TEST(Routines, ATableThatNamesARoutineTwiceFailsTheStartupCheck) {
  CheckRoutineTables();  // the game's own tables and the ones above are sound
  struct Case {
    const char* what;
    // A factory, so that each table exists only during its own turn; built together, their faults
    // would mix in one check.
    std::function<std::unique_ptr<RoutineTable<Twice>>()> make;
    const char* message;
    // False where the table's rows are fine and the clash is with another table.
    bool tableItselfFaulty;
  };
  const Case cases[] = {
      {"one name twice",
       [] {
         return std::make_unique<RoutineTable<Twice>>(
             "Twice2", std::initializer_list<Routine<Twice>>{ARENA_ROUTINE(Twice, A), {"A", &Twice::B}});
       },
       "Twice2 lists the routine \"A\" twice", true},
      {"one member under two names",
       [] {
         return std::make_unique<RoutineTable<Twice>>(
             "Twice2", std::initializer_list<Routine<Twice>>{ARENA_ROUTINE(Twice, A), {"Other", &Twice::A}});
       },
       "Twice2 lists one member under two names, \"A\" and \"Other\"", true},
      {"one member and number under two names",
       [] {
         // N1 and N2 share a member but differ in number, which is allowed. The third row repeats
         // N with 1, so the message pairs "Other" with "N1".
         return std::make_unique<RoutineTable<Twice>>(
             "Twice2", std::initializer_list<Routine<Twice>>{ARENA_ROUTINE_WITH(Twice, "N1", N, 1),
                                                             ARENA_ROUTINE_WITH(Twice, "N2", N, 2),
                                                             ARENA_ROUTINE_WITH(Twice, "Other", N, 1)});
       },
       "Twice2 lists one member under two names, \"N1\" and \"Other\"", true},
      {"a second table of an owner",
       [] {
         // The rows do not overlap, A there and B here, so the repeated owner name alone sets off
         // the error.
         return std::make_unique<RoutineTable<Twice>>("Twice",
                                                      std::initializer_list<Routine<Twice>>{ARENA_ROUTINE(Twice, B)});
       },
       "two routine tables are made for Twice", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Making the table does not throw; the fault is reported by the check. The enclosing block
      // destroys the table before the last check of the turn.
      auto table = c.make();
      try {
        CheckRoutineTables();
        ADD_FAILURE() << "the check passed";
      } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), std::string("routine table: ") + c.message);
      }
      // A faulty table binds nothing either.
      if (c.tableItselfFaulty) {
        // The first two tables do list A, so there the throw comes from the fault and not from a
        // missing row.
        EXPECT_THROW(table->NameOf(&Twice::A), std::logic_error);
      }
    }
    EXPECT_NO_THROW(CheckRoutineTables());  // the faulty table is gone with its record
  }
}

class SceneRoutines : public GameFixture {};

TEST_F(SceneRoutines, EveryButtonOfEveryRegisteredSceneAnswersToAListedRoutine) {
  const auto names = routine_tables::AllNames();
  const std::set<std::string> listed(names.begin(), names.end());
  // The set drops repeats, so a smaller size than the vector's means a name came up twice.
  EXPECT_EQ(listed.size(), names.size()) << "a routine is listed twice";
  for (const std::string& scene : engine.SceneNames()) {
    SCOPED_TRACE(scene);
    Load(scene);
    int buttons = 0;
    for (Button* b : engine.GetScene().Buttons()) {
      if (b->routine.empty()) continue;  // a click blocker, bound to nothing
      ++buttons;
      // Names are compared as owner, dot, routine: "Panel" and "Page1" would make "Panel.Page1".
      EXPECT_TRUE(listed.count(b->owner + "." + b->routine))
          << b->Object().Name() << ": " << b->owner << "." << b->routine;
    }
    // The splash has none: a tap anywhere on it plays the reload.
    if (scene != "Splash") {
      // Without this, a scene with no bound buttons would pass the loop with nothing checked.
      EXPECT_GT(buttons, 0);
    }
  }
}

}  // namespace
