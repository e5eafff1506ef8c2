#include "content/Content.h"

#include "platform/Engine.h"

void RegisterContent(Engine&) {}
