// The ship's health in a round: full health from the skin in use, the health bar, and every frame
// the two ends of a round (defeat at 0 health or below; in the career, victory at the kill target),
// which halt the ship and the spawners, clear the arena and open the lost or won panel.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/SceneObject.h"
#include "state/AdsManagerStatics.h"
#include "state/ExecutionOrder.h"
#include "state/HealthScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"

// Full health for a skin's health level (below 1 keeps `current`).
float StartingHealthFor(float level, float current);
// The health bar's colour for health `current` of full health `full`.
Color HealthBarColor(float current, float full);
// Full health of the skin in use (the highest-numbered cursor in use wins), or `current` if none.
float StartingHealthOfSkinInUse(float current);

// The objects a round's end removes from the arena, gathered afresh every frame.
struct ArenaLists {
  std::vector<SceneObject*>& Enemies;
  std::vector<SceneObject*>& realEnemies;
  std::vector<SceneObject*>& Bullets;
  std::vector<SceneObject*>& popUpScores;
  SceneObject*& medkit;
  void Refresh();
  // Destroys the medkit, if any, and deactivates enemies, shots and pop-ups, in that order.
  void Clear();
};
void ShowHealth(Image* bar, float current, float full);

// What the career keeper and its endless twin share: the scene references, the working lists, full
// health from the skin in use at creation, the bar and the defeat. `Statics` holds the keeper's own
// health values.
template <class Statics>
class HealthKeeper : public Behaviour {
 public:
  static constexpr int ExecutionOrder = exec_order::kHealth;

  Handle<Image> healthFill;
  ObjectHandle lostPanel;
  ObjectHandle afterAdPanel;

  std::vector<SceneObject*> Enemies;
  std::vector<SceneObject*> realEnemies;
  std::vector<SceneObject*> Bullets;
  std::vector<SceneObject*> popUpScores;
  SceneObject* medkit = nullptr;

  void Awake() override { PlayerHealth(); }
  void Start() override { Statics::currentHelth = Statics::startingHealth; }
  void PlayerHealth() { Statics::startingHealth = StartingHealthOfSkinInUse(Statics::startingHealth); }

 protected:
  ArenaLists Lists() { return {Enemies, realEnemies, Bullets, popUpScores, medkit}; }

  // The every-frame start of the round-end check: the lists, the bar, then the defeat, which raises
  // `raiseKilled`'s ship flags between the lost flag and the clearing of the arena.
  template <class RaiseKilled>
  ArenaLists ShowHealthAndDefeat(RaiseKilled&& raiseKilled) {
    ArenaLists lists = Lists();
    lists.Refresh();
    ShowHealth(healthFill, Statics::currentHelth, Statics::startingHealth);
    if (Statics::currentHelth <= 0) {
      MainSceneCanvasStatics::lostPanelIsTrue = true;
      raiseKilled();
      lists.Clear();
      lostPanel->SetActive(true);
    }
    return lists;
  }

  // The round goes on after a rewarded advert; `clearKilled` lowers the ship flags the keeper raises.
  template <class ClearKilled>
  void ContinueAfterAd(ClearKilled&& clearKilled) {
    MainSceneCanvasStatics::lostPanelIsTrue = false;
    clearKilled();
    Statics::currentHelth = Statics::startingHealth;
    afterAdPanel->SetActive(false);
    lostPanel->SetActive(false);
    AdsManagerStatics::rewardedAdIsRunning = false;
  }
};

class HealthScript : public HealthKeeper<HealthScriptStatics> {
 public:
  // The after-advert panel's button.
  static const RoutineTable<HealthScript> kRoutines;
  ObjectHandle wonPanel;

  void Update() override;
  void AfterAdPanelButton();
};
