#include "content/EnemyTemplates.h"

Template ShootingEnemyTemplate() { return {}; }
Template FiringEnemyTemplate() { return {}; }
Template SuisideEnemyTemplate() { return {}; }
void BuildPowerUps(Scene&, SceneObject*) {}
