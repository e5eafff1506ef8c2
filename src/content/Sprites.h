// A world sprite on a scene object: its picture, size in world units, drawing order and colour.
#pragma once
#include <string>

#include "platform/Assets.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"

inline SpriteRenderer* AddSprite(SceneObject& o, const char* picture, Vec2 size, int order,
                                 Color color = Color::White()) {
  auto* s = o.AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find(picture);
  s->size = size;
  s->order = order;
  s->color = color;
  return s;
}

// Skin1 to Skin10 of a ship behaviour: the pictures of cursors 1 to 10.
template <class Ship>
void SetCursorSkins(Ship& ship) {
  PictureId* skins[] = {&ship.Skin1, &ship.Skin2, &ship.Skin3, &ship.Skin4, &ship.Skin5,
                        &ship.Skin6, &ship.Skin7, &ship.Skin8, &ship.Skin9, &ship.Skin10};
  for (int n = 0; n < 10; ++n) *skins[n] = Pictures::Find("cursor" + std::to_string(n + 1));
}
