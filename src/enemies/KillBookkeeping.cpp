/*
 * Turns one enemy death into its effects, counter changes and destruction, paying once however
 * many hits arrive. The kind brings the amount and the two member functions to call, while the
 * route switches the optional counters on or off. The score text's animator may be null, and the
 * bump is then skipped.
 */
#include "enemies/KillBookkeeping.h"

#include "platform/Scene.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

void KillBookkeeping(SceneObject& enemy, bool& killPaid, const KillKind& kind, const KillRoute& route,
                     const KillWitnesses& w, SceneObject* alsoDestroyed) {
  if (killPaid) {
    if (alsoDestroyed) Destroy(alsoDestroyed);
    return;
  }
  // Set before anything is paid, so that a second call for the same enemy takes the early return
  // above.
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
  // An endless scene may show no score text at this moment (hidden) or none at all.
  SceneObject* text = TryFindObject("ScoreText");
  return text ? text->GetComponent<Animator>() : nullptr;
}
