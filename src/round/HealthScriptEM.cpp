#include "round/HealthScriptEM.h"

#include "platform/SceneObject.h"
#include "state/AdsManagerStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/PlayerScriptStatics.h"

void HealthScriptEM::Awake() { PlayerHealth(); }

void HealthScriptEM::PlayerHealth() { startingHealth = StartingHealthOfSkinInUse(startingHealth); }

void HealthScriptEM::Start() { currentHelth = startingHealth; }

void HealthScriptEM::Update() {
  ArenaLists lists = Lists();
  lists.Refresh();
  ShowHealth(healthFill, currentHelth, startingHealth);
  if (currentHelth <= 0) {
    MainSceneCanvasStatics::lostPanelIsTrue = true;
    PlayerScriptStatics::playerKilled = true;
    lists.Clear();
    lostPanel->SetActive(true);
  }
}

void HealthScriptEM::AfterAdPanelButton() {
  MainSceneCanvasStatics::lostPanelIsTrue = false;
  PlayerScriptStatics::playerKilled = false;
  currentHelth = startingHealth;
  afterAdPanel->SetActive(false);
  lostPanel->SetActive(false);
  AdsManagerStatics::rewardedAdIsRunning = false;
}
