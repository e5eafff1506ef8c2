/*
 * Connects the game to the platform layer: registers art and sounds, sets the looks of the advert
 * card and the focus ring, then registers the scenes.
 */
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
  // Round plates get a round ring, every other face a rounded one.
  KeyFocus::look = [](const Button& b, Vec2) {
    // Searching backwards from position 0 can match only at the start of the name.
    const bool round = Pictures::Name(b.picture).rfind("button_round", 0) == 0;
    return Pictures::Find(round ? "focus_ring_round" : "focus_ring");
  };
  RegisterLevel01(engine);
  RegisterEndlessMode(engine);
  RegisterStartScene(engine);
  RegisterSplash(engine);
}
