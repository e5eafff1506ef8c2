// Templates of the enemies that shoot, spray flames and blow up, and the power-up widgets of a
// round scene.
#pragma once
#include "platform/Scene.h"
#include "platform/Template.h"

Template ShootingEnemyTemplate();
Template FiringEnemyTemplate();
Template SuisideEnemyTemplate();

// Adds the power-up objects (shield, rockets, freeze) and their three buttons with charge gauges
// to a round scene under its canvas.
void BuildPowerUps(Scene& scene, SceneObject* canvas);
