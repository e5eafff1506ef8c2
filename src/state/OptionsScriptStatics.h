// Control scheme (0 pointer, 1 sticks, 3 endless keyboard) and whether a scheme was ever chosen.
#pragma once
#include "state/StaticsTable.h"

#define OPTIONS_SCRIPT_STATICS(X)                                                       \
  X(OptionsScript, int, AnalogControls, 0, SAVED_AS(kOthers, "AnalogControlsSave", 0))  \
  X(OptionsScript, int, firstInstall,   0, SAVED_AS(kOthers, "firstInstallSave", 0))

struct OptionsScriptStatics {
  OPTIONS_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
