#include "content/Content.h"

#include "content/AdvertLook.h"
#include "content/Scenes.h"
#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "platform/Engine.h"
#include "platform/LocalAdverts.h"

void RegisterContent(Engine& engine) {
  RegisterArt();
  RegisterSounds();
  LocalAdverts::look = BuildAdvertCard;
  RegisterLevel01(engine);
  RegisterEndlessMode(engine);
  RegisterStartScene(engine);
  RegisterSplash(engine);
}
