// "GameManager" of a round scene: the spawner the round asks for, handed the enemy and medkit
// templates and the fade picture, and the score pop-ups.
#pragma once
#include "platform/Render.h"
#include "platform/Scene.h"

class SpawnerBase;

// Adds the round's own spawner to the "GameManager" object.
using SpawnerMaker = SpawnerBase* (*)(SceneObject& manager);

SpawnerBase* BuildSpawner(Scene& scene, SpawnerMaker make, SpriteRenderer* blackPhoto);
