// "Player", the ship that wanders behind the start menu in the skin of the cursor in use, with its
// glow and the invisible point it heads for.
#pragma once
#include "platform/Scene.h"

SceneObject* BuildTitleShip(Scene& scene);
