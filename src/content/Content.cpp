#include "content/Content.h"

#include "content/AdvertLook.h"
#include "content/Scenes.h"
#include "content/art/Art.h"
#include "content/sound/Sound.h"
#include "platform/Engine.h"
#include "platform/KeyFocus.h"
#include "platform/LocalAdverts.h"

void RegisterContent(Engine& engine) {
  RegisterArt();
  RegisterSounds();
  LocalAdverts::look = BuildAdvertCard;
  KeyFocus::look = [](const Button& b, Vec2 ringSize) {
    const bool round = Pictures::Name(b.picture).rfind("button_round", 0) == 0;
    return FocusRingPicture(ringSize.y > 0 ? ringSize.x / ringSize.y : 1, round);
  };
  RegisterLevel01(engine);
  RegisterEndlessMode(engine);
  RegisterStartScene(engine);
  RegisterSplash(engine);
}
