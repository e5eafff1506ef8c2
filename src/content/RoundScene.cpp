#include "content/RoundScene.h"

#include "content/RoundArena.h"
#include "content/RoundHud.h"
#include "content/RoundPanels.h"
#include "content/RoundPowerUps.h"
#include "content/Ui.h"

void BuildRoundScene(Scene& scene, const RoundRecipe& recipe) {
  BuildArenaBackground(scene);
  BuildSoundPlayers(scene);
  BuildEnemiesManager(scene);
  const ShipSticks sticks = BuildShipSticks(scene);
  BuildShip(scene, sticks, recipe.ship);
  SpriteRenderer* black = BuildBlackPhoto(scene);

  SceneObject* canvas = ui::Canvas(scene, "Canvas");
  const RoundHud hud = BuildRoundHud(scene, canvas, recipe.kind);
  BuildSpawner(scene, recipe.spawner, black);
  BuildRoundKeepers(scene, hud);
  BuildPowerUps(scene, canvas);
  BuildRoundPanels(scene, canvas, recipe.kind);
}
