// Templates of the four enemy kinds, and of the shooting enemy's shot and the firing enemy's flame
// particle for the effects hub.
#pragma once
#include "platform/Template.h"

Template RunningEnemyTemplate();
Template ShootingEnemyTemplate();
Template FiringEnemyTemplate();
Template SuisideEnemyTemplate();

Template ShootingEnemyBulletTemplate();
Template FiringEnemyBulletTemplate();
