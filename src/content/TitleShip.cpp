#include "content/TitleShip.h"

#include <string>

#include "content/RoundShip.h"
#include "content/Sprites.h"
#include "menus/StartScenePlayerAnimation.h"
#include "platform/Physics.h"
#include "state/Cursors.h"

namespace {
constexpr Vec2 kShipSize{1.2f, 1.2f};
}  // namespace

SceneObject* BuildTitleShip(Scene& scene) {
  SceneObject* target = scene.CreateObject("RandomTransform");
  SceneObject* ship = scene.CreateObject("Player");
  ship->AddComponent<Rigidbody>();
  // Over the backdrop and the sparks, under every widget.
  SpriteRenderer* skin = AddSprite(*ship, "cursor1", kShipSize, 40);
  AddShipGlow(scene, ship, skin);
  auto* wander = ship->AddComponent<StartScenePlayerAnimation>();
  wander->playerSkin = skin;
  SetCursorSkins(*wander);
  wander->randomTransform = target;

  // Every skin drawn once at the ship's size from the first frame, under the opaque backdrop, so
  // that choosing another ship in the shop finds its picture ready instead of preparing it then,
  // which can stall a frame for seconds on a busy graphics driver.
  SceneObject* warm = scene.CreateObject("SkinWarmUp");
  for (int n = 1; n <= cursors::kCount; ++n)
    AddSprite(*scene.CreateObject("SkinWarmUp" + std::to_string(n), warm), ("cursor" + std::to_string(n)).c_str(),
              kShipSize, -1000, {1, 1, 1, 1.f / 255});
  return ship;
}
