#include "content/Scenes.h"
#include "platform/Engine.h"

void RegisterStartScene(Engine&) {}
