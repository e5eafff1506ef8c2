// The power-ups of a round scene: the shield on the ship, the freeze's snow and icy veil, the
// rockets, and their three buttons with charge gauges under the canvas. The ship ("Player") and
// the sticks must be built already.
#pragma once
#include "platform/Scene.h"

void BuildPowerUps(Scene& scene, SceneObject* canvas);
