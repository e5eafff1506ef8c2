// Templates of the four enemy kinds, and of the shooting enemy's shot and the firing enemy's flame
// particle for the effects hub.
#pragma once
#include "platform/Math.h"
#include "platform/Template.h"

// The colour each enemy's body sprite rests in (and its hit flash returns to): the shooting and
// firing enemies' flash ends in red, so they are red from the start. Pages that show an enemy
// show it in this colour too.
namespace enemy_rest {
inline constexpr Color kRunning = Color::White();
inline constexpr Color kShooting = Color::Red();
inline constexpr Color kFiring = Color::Red();
inline constexpr Color kSuiside = Color::Bytes(255, 170, 70);
}  // namespace enemy_rest

Template RunningEnemyTemplate();
Template ShootingEnemyTemplate();
Template FiringEnemyTemplate();
Template SuisideEnemyTemplate();

Template ShootingEnemyBulletTemplate();
Template FiringEnemyBulletTemplate();
