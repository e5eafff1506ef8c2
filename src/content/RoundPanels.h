// The round interface of a round scene: level bar and texts, pause button and panel, and the
// buttons of the lost and won panels, bound to the round interface's routines.
#pragma once
#include "content/RoundKind.h"
#include "platform/Scene.h"

// Career rounds show the level bar and restart the career; endless rounds restart the endless
// round and have no level bar.
void BuildRoundPanels(Scene& scene, SceneObject* canvas, RoundKind kind);
