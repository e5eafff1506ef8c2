// The round interface of a round scene: level bar and texts, pause button and panel, and the
// buttons of the lost and won panels, bound to the round interface's routines.
#pragma once
#include "platform/Scene.h"

void BuildRoundPanels(Scene& scene, SceneObject* canvas);
