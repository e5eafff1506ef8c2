// A world sprite on a scene object: its picture, size in world units, drawing order and colour.
#pragma once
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
