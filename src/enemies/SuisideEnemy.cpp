#include "enemies/SuisideEnemy.h"

#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "round/PopUpScores.h"
#include "state/HealthScriptStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/ScoresScriptStatics.h"

namespace {
constexpr KillKind kKind{&EnemyManager::SuisideEnemyExplosion, &PopUpScores::PopUpScorePlusFive, 5};
// Score and a kill only: no money, no earnings, no level progress.
constexpr KillRoute kShieldOrRocketRoute{false, false, false, false};
constexpr float kSpeed = 2;
constexpr float kFlashTime = 0.1f;
}  // namespace

SuisideEnemy::SuisideEnemy() : EnemyBase(kKind, kShieldOrRocketRoute, kShieldOrRocketRoute) {}

void SuisideEnemy::Start() {
  FindWitnesses(player);
  myRenderer = Object().GetComponentInChildren<SpriteRenderer>();
  orange = myRenderer->color;
  // Taken again every frame; a contact in the physics step before its first frame needs them too.
  pos = Object().Position();
  damagePos = player->Position();
}

void SuisideEnemy::Update() {
  SceneObject& ship = Ship(player);
  if (!PowerUpsStatics::freezingBool) {
    Vec3 own = Object().Position();
    Vec3 direction = (ship.Position() - own).Normalized();
    rb->MovePosition((own + direction * kSpeed * Time::deltaTime).XY());
    rb->MoveRotation(mathf::AngleOf(direction.x, direction.y));
  }
  pos = Object().Position();
  damagePos = ship.Position();
  // A shield or rocket end earlier in this frame already counted the kill and never blasts.
  if (Health <= 0 && !killPaid) {
    Kill(kill_routes::kShot);
    Killed = true;
  } else if (!Killed) {
    return;
  }
  BlastCheck();
}

void SuisideEnemy::BlastCheck() {
  if (PowerUpsStatics::freezingBool || PowerUpsStatics::shieldBool) return;
  float d = mathf::Distance(player->Position(), Object().Position());
  if (d > 3 && d < 4) {
    HealthScriptStatics::currentHelth -= kFarBlastDamage;
    enemyManager->DamageEffect(damagePos);
    return;
  }
  if (d > 1 && d < 3) {
    HealthScriptStatics::currentHelth -= kNearBlastDamage;
    enemyManager->DamageEffect(damagePos);
  }
}

Sequence SuisideEnemy::TakeDamage() {
  // Each frame blends from the colour it has now, so the flash eases in toward its end colour.
  auto toward = [this](Color end) {
    return [this, end](float t) { myRenderer->color = mathf::Lerp(myRenderer->color, end, t); };
  };
  co_await Tween(kFlashTime, toward(Color::White()));
  co_await Tween(kFlashTime, toward(orange));
  myRenderer->color = orange;
}

void SuisideEnemy::OnShot(SceneObject& shot) {
  StartSequence(TakeDamage());
  Health -= kShotDamage;
  Destroy(&shot);
}

void SuisideEnemy::OnShip() {
  enemyManager->SuisideEnemyExplosion(pos);
  enemyManager->DamageEffect(damagePos);
  Destroy(&Object());
  Killed = true;
  PlaySoundOf(playerDamageSound);
  HealthScriptStatics::currentHelth -= kContactDamage;
}
