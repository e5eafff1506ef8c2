// Round panels showing, and how the next scene was entered.
#pragma once
#include "state/StaticsTable.h"

// clang-format off
#define MAIN_SCENE_CANVAS_STATICS(X)                             \
  X(MainSceneCanvas, bool, lostPanelWasTrue,  false, NOT_SAVED)  \
  X(MainSceneCanvas, bool, pausePanelWasTrue, false, NOT_SAVED)  \
  X(MainSceneCanvas, bool, wonPanelWasTrue,   false, NOT_SAVED)  \
  X(MainSceneCanvas, bool, lostPanelIsTrue,   false, NOT_SAVED)  \
  X(MainSceneCanvas, bool, wonPanelIsTrue,    false, NOT_SAVED)
// clang-format on

struct MainSceneCanvasStatics {
  MAIN_SCENE_CANVAS_STATICS(ARENA_STATIC_MEMBER)
};
