// How a game-wide static is declared: its owner's header lists each of the owner's variables on one
// row of a table macro, with the owner, type, name, program-start value and the preferences key
// that mirrors it (its group of the saving behaviour's loading routines, the key, the value a
// missing key reads as and who writes it back) or NOT_SAVED:
//
//   #define LEVELS_SCRIPT_STATICS(X)  (each row but the last ends in a backslash)
//     X(LevelsScript, float, currentLevelFloat, 0.0f,
//       SAVED_AS(kOthers, "currentLevelFloatSave", 1, SavedBy::kLevelsScript))
//     X(LevelsScript, float, killsNumPerGame,   0.0f, NOT_SAVED)
//   struct LevelsScriptStatics {
//     LEVELS_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
//   };
//
// The variables themselves, the statics registry (the state dump, the reset of tests) and the
// saved-keys table (the load, every writer's store, the typed reads and writes of the owners) are
// all made from these rows (state/GameStatics.h lists the owners), so adding a static, saved or
// not, is one row. Nothing else names a key.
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

// Who writes a saved key back to the store, every frame for as long as it lives; a key may have
// several writers (`SavedBy::kSavingScript | SavedBy::kScoresScript`) and has at least one.
struct SavedBy {
  enum : unsigned {
    kSavingScript = 1u << 0,           // the saving behaviour, group by group
    kLevelsScript = 1u << 1,           // the career levels, in either mode
    kScoresScript = 1u << 2,           // the scores, in either mode
    kScoresScriptInEndless = 1u << 3,  // the scores, only while an endless round is on
    kAll = (1u << 4) - 1,
  };
};

// A variable's preferences key, if it has one.
struct SavedAs {
  SaveGroup group = SaveGroup::kNone;
  const char* key = nullptr;
  float missingValue = 0;  // what a missing key reads as
  unsigned writers = 0;    // SavedBy flags
};

#define SAVED_AS(group, key, missingValue, writers) (::SavedAs{::SaveGroup::group, key, missingValue, writers})
#define NOT_SAVED (::SavedAs{})

#define ARENA_STATIC_MEMBER(owner, type, name, initial, saved) static inline type name = initial;
