/*
 * Awake loads the chosen difficulty's row into the shared timing statics, and Start begins the
 * spawn calls from them along with a seconds counter. Update compares that counter with the next
 * hardening time; when it is reached, Harden cancels the enemy calls and shortens their periods,
 * and the calls begin again in the same Update.
 */
#include "play/GameManagerEM.h"

#include "platform/Math.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {

using Menu = StartSceneCanvasStatics;

// The statics of each kind, in the order of the kinds.
float* const kRates[] = {&GameManagerEMStatics::runningEnemyRate, &GameManagerEMStatics::shootingEnemyRate,
                         &GameManagerEMStatics::firirngEnemyRate, &GameManagerEMStatics::suisideEnemyRate};
float* const kDelays[] = {&GameManagerEMStatics::runningEnemyTime, &GameManagerEMStatics::shootingEnemyTime,
                          &GameManagerEMStatics::firingEnemyTime, &GameManagerEMStatics::suisideEnemyTime};
// Indexed like kRates: Harden cancels call k and shortens period k with one index.
const char* const kNames[] = {"RunningEnemy", "ShootingEnemy", "FiringEnemy", "SuisideEnemy"};

}  // namespace

// Overwrites periods that an earlier round may have shortened. With several flags set the easiest
// row wins, being copied last; with none set the statics stay as they are.
void GameManagerEM::HardnessStart() {
  const bool* flags[] = {&Menu::extreme, &Menu::hard, &Menu::medium, &Menu::easy};
  for (int d = 0; d < 4; ++d) {
    if (!*flags[d]) continue;
    for (int k = 0; k < kKinds; ++k) {
      *kRates[k] = kTimings[d].rate[k];
      *kDelays[k] = kTimings[d].delay[k];
    }
  }
}

void GameManagerEM::Start() {
  StartSequence(Hardnesstimer());
  Menu::EndlessModeIsOn = true;
  FadeInIfEntered();
  BeginWithTimings(true);
}

Sequence GameManagerEM::Hardnesstimer() {
  while (hardnessFloat < kCounterEnd) {
    co_await WaitSeconds{1};
    hardnessFloat += 1;
  }
}

void GameManagerEM::Update() {
  if (Menu::extreme) Extreme();
  if (Menu::hard) Hard();
  if (Menu::medium) Medium();
  if (Menu::easy) Easy();
  if (timePassed) {
    // Harden cancelled only the enemy calls, so the medkit call is not begun a second time.
    BeginWithTimings(false);
    timePassed = false;
  }
}

void GameManagerEM::Extreme() { Harden(kHardening[0]); }
void GameManagerEM::Hard() { Harden(kHardening[1]); }
void GameManagerEM::Medium() { Harden(kHardening[2]); }
void GameManagerEM::Easy() { Harden(kHardening[3]); }

void GameManagerEM::Harden(const Hardening& h) {
  // On hard (first 15, next 10) the steps come at 15, 25 and 35 seconds, as startingTime goes 0,
  // 10, 20.
  if (hardnessFloat < startingTime + h.first) return;
  timePassed = true;
  startingTime += h.next;
  for (int k = 0; k < kKinds; ++k) {
    // The old call has to go first, or it would keep running beside the one begun with the new
    // period.
    CancelInvoke(kNames[k]);
    *kRates[k] -= h.kind[k].step;
    *kRates[k] = mathf::Clamp(*kRates[k], h.kind[k].lower, h.kind[k].upper);
  }
}

bool GameManagerEM::Held() const { return PlayerScriptEMStatics::playerKilled || PowerUpsStatics::freezingBool; }

void GameManagerEM::BeginWithTimings(bool withMedkit) {
  using G = GameManagerEMStatics;
  BeginCalls({G::runningEnemyRate, G::shootingEnemyRate, G::firirngEnemyRate, G::suisideEnemyRate},
             {G::runningEnemyTime, G::shootingEnemyTime, G::firingEnemyTime, G::suisideEnemyTime}, withMedkit);
}
