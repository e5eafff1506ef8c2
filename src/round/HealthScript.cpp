/*
 * Keeps the health bar current and ends the round. Each frame Update has the shared keeper gather
 * the arena's objects, draw the bar and handle defeat, then checks the career's kill target itself
 * with the same lists. AfterAdPanelButton takes a defeat back and lets the round go on with full
 * health.
 */
#include "round/HealthScript.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "state/Cursors.h"
#include "state/GameTags.h"
#include "state/LevelsScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

// clang-format off
const RoutineTable<HealthScript> HealthScript::kRoutines{"HealthScript", {
    ARENA_ROUTINE(HealthScript, AfterAdPanelButton),
}};
// clang-format on

float StartingHealthFor(float level, float current) {
  // Each band includes its lower end, so level 2 and level 2.5 both give 40.
  if (level >= 1 && level < 2) return 20;
  if (level >= 2 && level < 3) return 40;
  if (level >= 3 && level < 4) return 50;
  if (level >= 4 && level < 5) return 70;
  if (level >= 5) return 100;
  return current;
}

float StartingHealthOfSkinInUse(float current) {
  // There is no early exit, so a later cursor in use overrides an earlier one. One with a level
  // below 1 passes on the value found so far.
  for (int n = 1; n <= cursors::kCount; ++n)
    if (cursors::InUse(n)) current = StartingHealthFor(cursors::HT(n), current);
  return current;
}

Color HealthBarColor(float current, float full) {
  Color c = Color::Bytes(0, 255, 0);
  // Later tests overwrite earlier ones, so their order matters: 20 of 100 passes all three and
  // ends red, while exactly 75 is already yellow.
  if (current <= 0.75f * full) c = Color::Bytes(250, 200, 0);
  if (current <= 0.5f * full) c = Color::Bytes(255, 100, 0);
  if (current <= 0.25f * full) c = Color::Bytes(255, 0, 0);
  return c;
}

void ShowHealth(Image* bar, float current, float full) {
  // Full health divides here, so it must be above 0. The clamp keeps health below 0 as an empty
  // bar.
  bar->fillAmount = mathf::Clamp01(current / full);
  bar->color = HealthBarColor(current, full);
}

void ArenaLists::Refresh() {
  Scene& s = Scene::Current();
  // The lists are references to the keeper's own members, so this refills those.
  s.FindAllWithTag(tags::Enemy, Enemies);
  s.FindAllWithTag(tags::RealEnemy, realEnemies);
  s.FindAllWithTag(tags::Bullet, Bullets);
  s.FindAllWithTag(tags::PopUpScore, popUpScores);
  medkit = s.TryFindWithTag(tags::Medkit);
}

void ArenaLists::Clear() {
  if (medkit) Destroy(medkit);
  for (auto* list : {&Enemies, &realEnemies, &Bullets, &popUpScores})
    for (SceneObject* o : *list) o->SetActive(false);
}

void HealthScript::Update() {
  ArenaLists lists = ShowHealthAndDefeat([] {
    if (StartSceneCanvasStatics::CareerModeIsOn) PlayerScriptStatics::playerKilled = true;
    if (StartSceneCanvasStatics::EndlessModeIsOn) PlayerScriptEMStatics::playerKilled = true;
  });
  // Reaching the target exactly is enough. The block repeats on each update while the count
  // stands, so whatever is added here must bear being run again.
  if (StartSceneCanvasStatics::CareerModeIsOn &&
      LevelsScriptStatics::wantedKilledEnemiesNum <= LevelsScriptStatics::killsNumPerGame) {
    PlayerScriptStatics::playerWon = true;
    MainSceneCanvasStatics::wonPanelIsTrue = true;
    wonPanel->SetActive(true);
    lists.Clear();
  }
}

// Health has to be refilled along with the flags, or the next Update would find it at 0 or below
// and declare defeat again. Both modes' flags are lowered, whichever is on.
void HealthScript::AfterAdPanelButton() {
  ContinueAfterAd([] {
    PlayerScriptStatics::playerKilled = false;
    PlayerScriptEMStatics::playerKilled = false;
  });
}
