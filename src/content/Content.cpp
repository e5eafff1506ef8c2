#include "content/Content.h"

#include "content/Scenes.h"
#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "platform/Engine.h"

void RegisterContent(Engine& engine) {
  RegisterArt();
  RegisterSounds();
  RegisterLevel01(engine);
  RegisterEndlessMode(engine);
  RegisterStartScene(engine);
}
