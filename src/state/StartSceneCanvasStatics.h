// Mode, difficulty and menu flags.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define START_SCENE_CANVAS_STATICS(X)                              \
  X(StartSceneCanvas, bool, startPanelWasTrue,  false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, optionsPanelIsTrue, false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, EndlessModeIsOn,    false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, CareerModeIsOn,     false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, extreme,            false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, hard,               false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, medium,             false, NOT_SAVED)  \
  X(StartSceneCanvas, bool, easy,               false, NOT_SAVED)
// clang-format on

struct StartSceneCanvasStatics {
  // Each row becomes a static inline bool, so every source file that includes this header shares
  // one variable. With no key in the store, the flags keep their values across scene loads but
  // start false with each program run.
  START_SCENE_CANVAS_STATICS(ARENA_STATIC_MEMBER)
};
