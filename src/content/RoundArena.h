// The arena of a round scene: the backdrop, the sound players, the effects hub, the fade picture
// and the ship's two sticks.
#pragma once
#include "platform/Render.h"
#include "platform/Scene.h"

class EnemyManager;

// "PlayerDamageSound", "DestroyEnemySound", "TakeHealthSound", "ButtonsSound",
// "ShootingEnemySound" and "SuisideEnemySound", each with one sound player.
void BuildSoundPlayers(Scene& scene);
// "EnemiesManager" with its effect templates, the enemy shot and flame templates and the two
// enemy sound players.
EnemyManager* BuildEnemiesManager(Scene& scene);
// "BlackPhoto": black over the whole view, transparent until a fade-in runs.
SpriteRenderer* BuildBlackPhoto(Scene& scene);

struct ShipSticks {
  SceneObject* outSider1;  // left base (move)
  SceneObject* insider1;
  SceneObject* outSider2;  // right base (aim and fire)
  SceneObject* insider2;
};
// The two stick bases with their knobs, in the bottom corners of the safe area on every window shape.
ShipSticks BuildShipSticks(Scene& scene);
