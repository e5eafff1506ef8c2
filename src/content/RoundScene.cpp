/*
 * Runs the builders of a round in dependency order, each adding its own objects to the scene. The
 * sticks, the fade picture and the HUD come back as handles and are passed to the later builders
 * that wire them in.
 */
#include "content/RoundScene.h"

#include "content/Backdrop.h"
#include "content/MenuWidgets.h"
#include "content/RoundAdverts.h"
#include "content/RoundArena.h"
#include "content/RoundHud.h"
#include "content/RoundPanels.h"
#include "content/RoundPowerUps.h"
#include "content/RoundShip.h"
#include "content/Ui.h"

void BuildRoundScene(Scene& scene, const RoundRecipe& recipe) {
  // A round plays through the camera's play view; the backdrop covers the rest of the window.
  scene.playView = true;
  BuildBackdrop(scene, "ArenaBackground");
  BuildSoundPlayers(scene);
  BuildEnemiesManager(scene);
  const ShipSticks sticks = BuildShipSticks(scene);
  BuildShip(scene, sticks, recipe.ship);
  // Looks up "Player" and "PlayerRotation" by name, so BuildShip must have run first.
  AddRoundMoments(scene, recipe.kind);
  SpriteRenderer* black = BuildBlackPhoto(scene);

  SceneObject* canvas = ui::Canvas(scene, "Canvas");
  const RoundHud hud = BuildRoundHud(scene, canvas, recipe.kind);
  BuildSpawner(scene, recipe.spawner, black);
  BuildRoundKeepers(scene, hud);
  BuildPowerUps(scene, canvas);
  BuildFirstRoundHint(scene, canvas, recipe.kind);
  BuildRoundPanels(scene, canvas, recipe.kind);
  BuildRoundAdverts(scene, canvas);
  menu::TurnPrompt(scene);
}
