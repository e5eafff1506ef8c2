// The endless round: the endless ship with its keyboard scheme and the difficulty spawner, the
// score text, and the lost panel with the score lines and the endless restart.
#include "content/RoundScene.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "play/GameManagerEM.h"
#include "play/PlayerScriptEM.h"

void RegisterEndlessMode(Engine& engine) {
  engine.RegisterScene("EndlessMode", [](Scene& scene) {
    BuildRoundScene(scene,
                    {RoundKind::Endless, [](SceneObject& o) -> ShipBase* { return o.AddComponent<PlayerScriptEM>(); },
                     [](SceneObject& o) -> SpawnerBase* { return o.AddComponent<GameManagerEM>(); }});
  });
}
