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

// Skin1, Skin2, ... of a ship behaviour: the pictures "cursor1", "cursor2", ... of the ships.
template <class Ship>
void SetCursorSkins(Ship& ship) {
  const auto skins = ship.Skins();
  for (size_t i = 0; i < skins.size(); ++i) *skins[i] = Pictures::Find("cursor" + std::to_string(i + 1));
}
