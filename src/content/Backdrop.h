// The arena's backdrop, one piece for the menu and the rounds: a 16:9 picture kept covering the
// whole window on every shape, letterbox and dimmed sides included.
#pragma once
#include <string>

#include "platform/Render.h"
#include "platform/Scene.h"

SpriteRenderer* BuildBackdrop(Scene& scene, const std::string& name);
