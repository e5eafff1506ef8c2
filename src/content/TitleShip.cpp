#include "content/TitleShip.h"

#include <string>

#include "content/RoundShip.h"
#include "content/Sprites.h"
#include "menus/StartScenePlayerAnimation.h"
#include "platform/Physics.h"

SceneObject* BuildTitleShip(Scene& scene) {
  SceneObject* target = scene.CreateObject("RandomTransform");
  SceneObject* ship = scene.CreateObject("Player");
  ship->AddComponent<Rigidbody>();
  // Over the backdrop and the sparks, under every widget.
  SpriteRenderer* skin = AddSprite(*ship, "cursor1", {1.2f, 1.2f}, 40);
  AddShipGlow(scene, ship, skin);
  auto* wander = ship->AddComponent<StartScenePlayerAnimation>();
  wander->playerSkin = skin;
  SetCursorSkins(*wander);
  wander->randomTransform = target;
  return ship;
}
