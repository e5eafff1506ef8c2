// Templates of the enemies that shoot, spray flames and blow up, and the power-up widgets of a
// round scene.
#pragma once
#include "platform/Scene.h"
#include "platform/Template.h"

Template ShootingEnemyTemplate();
Template FiringEnemyTemplate();
Template SuisideEnemyTemplate();

// The shooting enemy's shot and the firing enemy's flame particle, for the effects hub.
Template ShootingEnemyBulletTemplate();
Template FiringEnemyBulletTemplate();

// Adds the power-up objects (shield, rockets, freeze) and their three buttons with charge gauges
// to a round scene under its canvas. The ship ("Player") and the sticks must be built already.
void BuildPowerUps(Scene& scene, SceneObject* canvas);
