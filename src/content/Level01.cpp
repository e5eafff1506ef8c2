// The career round: the career ship and spawner, the level bar and the career's panels.
#include "content/RoundScene.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "play/GameManager.h"
#include "play/PlayerScript.h"

void RegisterLevel01(Engine& engine) {
  engine.RegisterScene("Level01", [](Scene& scene) {
    BuildRoundScene(scene,
                    {RoundKind::Career, [](SceneObject& o) -> ShipBase* { return o.AddComponent<PlayerScript>(); },
                     [](SceneObject& o) -> SpawnerBase* { return o.AddComponent<GameManager>(); }});
  });
}
