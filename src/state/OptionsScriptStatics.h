// Control scheme (0 pointer, 1 sticks, 3 endless keyboard) and whether a scheme was ever chosen.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define OPTIONS_SCRIPT_STATICS(X)                                                                               \
  X(OptionsScript, int, AnalogControls, 0, SAVED_AS(kOthers, "AnalogControlsSave", 0, SavedBy::kSavingScript))  \
  X(OptionsScript, int, firstInstall,   0, SAVED_AS(kOthers, "firstInstallSave", 0, SavedBy::kSavingScript))
// clang-format on

// The control schemes by the numbers AnalogControls holds and the store saves.
enum class ControlScheme : int { kPointer = 0, kSticks = 1, kKeyboard = 3 };

struct OptionsScriptStatics {
  OPTIONS_SCRIPT_STATICS(ARENA_STATIC_MEMBER)

  // AnalogControls as a scheme; a number that names no scheme (from a hand-edited file) stays
  // itself, so it is none of them, as the ship has always read it.
  static ControlScheme Scheme() { return static_cast<ControlScheme>(AnalogControls); }
  static void SetScheme(ControlScheme scheme) { AnalogControls = static_cast<int>(scheme); }
};
