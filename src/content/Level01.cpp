#include "content/Scenes.h"
#include "platform/Engine.h"

void RegisterLevel01(Engine&) {}
