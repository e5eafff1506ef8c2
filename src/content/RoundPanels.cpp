#include "content/RoundPanels.h"

void BuildRoundPanels(Scene&, SceneObject*) {}
