#include "enemies/RuningEnemy.h"

#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

void KillBookkeeping(SceneObject& enemy, bool& killPaid, const KillKind& kind, const KillRoute& route,
                     const KillWitnesses& w, SceneObject* alsoDestroyed) {
  if (killPaid) {
    if (alsoDestroyed) Destroy(alsoDestroyed);
    return;
  }
  killPaid = true;
  const Vec3 at = enemy.Position();
  (w.enemyManager->*kind.effect)(at);
  (w.ScoresMessages->*kind.popUp)(at);
  ScoresScriptStatics::scoreFloat += kind.amount;
  ScoresScriptStatics::totalKillsNumber += 1;
  if (route.careerTarget && StartSceneCanvasStatics::CareerModeIsOn) LevelsScriptStatics::killsNumPerGame += 1;
  if (route.earnings) LevelsScriptStatics::enemiesEarnedMoneyPerGame += kind.amount;
  if (route.money) MoneyScriptStatics::MoneyAmount += kind.amount;
  PlaySoundOf(w.destroyEnemySound);
  if (route.scoreText && StartSceneCanvasStatics::EndlessModeIsOn && w.anim)
    w.anim->CrossFade("ScoreTextIncreaseAnimation", 0.1f);
  Destroy(&enemy);
  if (alsoDestroyed) Destroy(alsoDestroyed);
}

Animator* ScoreTextAnimator() {
  SceneObject* text = FindObject("ScoreText");
  return text ? text->GetComponent<Animator>() : nullptr;
}

void RuningEnemy::Start() {
  if (StartSceneCanvasStatics::EndlessModeIsOn) anim = ScoreTextAnimator();
  enemyManager = EnemyManager::Find();
  ScoresMessages = PopUpScores::Find();
  playerDamageSound = FindObject("PlayerDamageSound");
  destroyEnemySound = FindObject("DestroyEnemySound");
  rb = Object().GetComponent<Rigidbody>();
}

void RuningEnemy::FixedUpdate() {
  target = FindObject("Player");
  if (PowerUpsStatics::freezingBool) return;
  Vec3 toShip = target->Position() - Object().Position();
  Vec2 direction = toShip.XY().Normalized();
  rb->MovePosition(Object().Position().XY() + direction * kSpeed * Time::deltaTime);
  rb->MoveRotation(mathf::AngleOf(toShip.x, toShip.y));
}

void RuningEnemy::OnTriggerEnter(SceneObject& other) {
  if (other.CompareTag("Bullet")) {
    KillBookkeeping(Object(), killPaid, kKind, kill_routes::kShot, Witnesses(), &other);
  } else if (other.CompareTag("Player")) {
    enemyManager->DamageEffect(Object().Position());
    PlaySoundOf(playerDamageSound);
    PlaySoundOf(destroyEnemySound);
    HealthScriptStatics::currentHelth -= kContactDamage;
    Destroy(&Object());
  } else if (other.CompareTag("Shield")) {
    KillBookkeeping(Object(), killPaid, kKind, kill_routes::kShield, Witnesses(), nullptr);
  } else if (other.CompareTag("Rockets")) {
    KillBookkeeping(Object(), killPaid, kKind, kill_routes::kRocket, Witnesses(), &other);
  }
}
