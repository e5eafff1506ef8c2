// The shop inside the start menu's shop panel: its four behaviours, the money line, the ten pages
// (one per cursor: the ship, its name, its buy and use buttons and its two upgrade slots) on one
// row 20 units a page, and the next and back buttons that slide the row.
#pragma once
#include "platform/Scene.h"

// Builds the shop into `shopPanel` and returns the object holding its pages (hidden until the
// shop button shows it).
SceneObject* BuildShop(Scene& scene, SceneObject* shopPanel);
