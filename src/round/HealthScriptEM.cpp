/*
 * Passes HealthKeeper the callbacks that set playerKilled for a defeat and clear it for a
 * continue.
 */
#include "round/HealthScriptEM.h"

#include "state/PlayerScriptStatics.h"

void HealthScriptEM::Update() {
  ShowHealthAndDefeat([] { PlayerScriptStatics::playerKilled = true; });
}

void HealthScriptEM::AfterAdPanelButton() {
  ContinueAfterAd([] { PlayerScriptStatics::playerKilled = false; });
}
