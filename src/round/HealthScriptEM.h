// The endless-only twin of HealthScript with its own health values: no won panel, no victory check,
// and its defeat halts the career ship's flag.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Render.h"
#include "round/HealthScript.h"
#include "state/ExecutionOrder.h"
#include "state/HealthScriptEMStatics.h"

class HealthScriptEM : public Behaviour, public HealthScriptEMStatics {
 public:
  static constexpr int ExecutionOrder = exec_order::kHealth;

  Image* healthFill = nullptr;
  SceneObject* lostPanel = nullptr;
  SceneObject* afterAdPanel = nullptr;

  std::vector<SceneObject*> Enemies;
  std::vector<SceneObject*> realEnemies;
  std::vector<SceneObject*> Bullets;
  std::vector<SceneObject*> popUpScores;
  SceneObject* medkit = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  void PlayerHealth();
  void AfterAdPanelButton();

 private:
  ArenaLists Lists() { return {Enemies, realEnemies, Bullets, popUpScores, medkit}; }
};
