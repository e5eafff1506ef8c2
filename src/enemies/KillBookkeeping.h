// What every kind of enemy does when it dies: the hub's effect, the pop-up, score and kill
// counters, the career target, earnings and money, the kill sound and the endless score text's
// bump. Which of the counters a kill advances depends on how the enemy died and on its kind.
#pragma once
#include "enemies/EnemyManager.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "round/PopUpScores.h"

// Which counters a kill advances; the route is how the enemy died.
struct KillRoute {
  bool careerTarget;  // the level's kill count (career rounds only)
  bool earnings;      // the round's kill money
  bool money;         // the player's money
  bool scoreText;     // the endless score text's bump (endless rounds only)
};

namespace kill_routes {
// The ordinary routes of a kill: by the ship's shot, by the shield, by a rocket.
inline constexpr KillRoute kShot{true, true, true, true};
inline constexpr KillRoute kShield{false, true, true, true};
inline constexpr KillRoute kRocket{false, true, true, true};
}  // namespace kill_routes

// What one kind of enemy brings to its kill: the hub effect and pop-up to show, and the amount N
// paid as score, earnings and money.
struct KillKind {
  void (EnemyManager::*effect)(Vec3);
  void (PopUpScores::*popUp)(Vec3);
  float amount;
};

// The scene pieces a dying enemy reaches.
struct KillWitnesses {
  EnemyManager* enemyManager = nullptr;
  PopUpScores* ScoresMessages = nullptr;
  SceneObject* destroyEnemySound = nullptr;
  Animator* anim = nullptr;  // the endless score text; null in the career
};

// The animation controller of the endless score text, or null in a scene without one (or with
// one that carries no animation).
Animator* ScoreTextAnimator();

// Effect, pop-up, score and kills, career target, earnings, money, kill sound, score text bump,
// then the enemy is destroyed (with `alsoDestroyed`, the shot or rocket, when given). An enemy
// pays once: with `killPaid` already set (a second shot, or a shield and a rocket, in the same
// frame), only the shot or rocket is spent.
void KillBookkeeping(SceneObject& enemy, bool& killPaid, const KillKind& kind, const KillRoute& route,
                     const KillWitnesses& w, SceneObject* alsoDestroyed);
