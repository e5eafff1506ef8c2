// How a game-wide static is declared: its owner's header lists each of the owner's variables on one
// row of a table macro, with the owner, type, name, program-start value and the preferences key
// that mirrors it (its group of the saving behaviour's routines, the key and the value a missing key
// reads as) or NOT_SAVED:
//
//   #define LEVELS_SCRIPT_STATICS(X)  (each row but the last ends in a backslash)
//     X(LevelsScript, float, currentLevelFloat, 0.0f, SAVED_AS(kOthers, "currentLevelFloatSave", 1))
//     X(LevelsScript, float, killsNumPerGame,   0.0f, NOT_SAVED)
//   struct LevelsScriptStatics {
//     LEVELS_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
//   };
//
// The variables themselves, the statics registry (the state dump, the reset of tests) and the
// saved-keys table are all made from these rows (state/GameStatics.h lists the owners), so adding
// a static is one row.
#pragma once

// The saving behaviour's groups of keys, each loaded and stored by its own routine.
enum class SaveGroup {
  kNone,
  kOthers,    // levels, money, statistics, control scheme, first install
  kBuying,    // cursors bought
  kUsing,     // cursors in use
  kFireRate,  // fire-rate levels, then prices
  kHealth,    // health levels, then prices
};

// A variable's preferences key, if it has one.
struct SavedAs {
  SaveGroup group = SaveGroup::kNone;
  const char* key = nullptr;
  float missingValue = 0;  // what a missing key reads as
};

#define SAVED_AS(group, key, missingValue) (::SavedAs{::SaveGroup::group, key, missingValue})
#define NOT_SAVED (::SavedAs{})

#define ARENA_STATIC_MEMBER(owner, type, name, initial, saved) static inline type name = initial;
