// A round scene, assembled from its pieces in a fixed order: the arena and backdrop, the ship, the
// fade picture, the HUD, the spawner with the score pop-ups, the keepers of health, score and
// money, the power-ups, the round interface with its panels, and the adverts. The two kinds of
// round differ only in what the recipe names.
#pragma once
#include "content/RoundKind.h"
#include "content/RoundShip.h"
#include "content/RoundSpawner.h"
#include "platform/Scene.h"

struct RoundRecipe {
  RoundKind kind;        // the HUD's score text and the round interface's panels
  ShipMaker ship;        // the ship behaviour on "Player"
  SpawnerMaker spawner;  // the spawner on "GameManager"
};

void BuildRoundScene(Scene& scene, const RoundRecipe& recipe);
