/*
 * Moves a flame toward a fixed point while a tween recolours it over the same half second its
 * removal is set for. Touching the ship or shield ends it sooner.
 */
#include "enemies/FiringEnemyBullet.h"

#include "enemies/EnemyManager.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"

namespace {
constexpr float kLifetime = 0.5f;
}

void FiringEnemyBullet::Awake() {
  player = FindObject("Player");
  enemyManager = EnemyManager::Find();
  myRenderer = Object().GetComponent<SpriteRenderer>();
  orangeColor = {1, 0.75f, 0, 1};
  // The sequence uses the renderer and the orange, so both are set before it starts.
  StartSequence(ColoringNumerator());
  target = player->Position();
}

void FiringEnemyBullet::Update() {
  pos = Object().Position();
  // Each step covers a share of the remaining gap: at 60 frames a second 3/60, or 5%, leaving
  // about 21% after 30 frames.
  Object().SetPosition(pos + (target - pos) * 3 * Time::deltaTime);
  // Asked every frame, the removal made in the first frame always comes first; once is enough.
  if (!removalAsked_) {
    Destroy(&Object(), kLifetime);
    removalAsked_ = true;
  }
}

Sequence FiringEnemyBullet::ColoringNumerator() {
  return Tween(Color::Red(), orangeColor, kLifetime, [this](Color c) { myRenderer->color = c; });
}

void FiringEnemyBullet::OnTriggerEnter(SceneObject& other) {
  if (other.CompareTag(tags::Player)) {
    HealthScriptStatics::currentHelth -= kDamage;
    enemyManager->SmallDamageEffect(pos);
    Destroy(&Object());
  } else if (other.CompareTag(tags::Shield)) {
    Destroy(&Object());
  }
}
