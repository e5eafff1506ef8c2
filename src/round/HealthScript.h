// The ship's health in a round: full health from the skin in use, the health bar, and every frame
// the two ends of a round (defeat at 0 health or below; in the career, victory at the kill target),
// which halt the ship and the spawners, clear the arena and open the lost or won panel.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Render.h"
#include "state/ExecutionOrder.h"
#include "state/HealthScriptStatics.h"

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

class HealthScript : public Behaviour, public HealthScriptStatics {
 public:
  static constexpr int ExecutionOrder = exec_order::kHealth;

  Image* healthFill = nullptr;
  SceneObject* lostPanel = nullptr;
  SceneObject* wonPanel = nullptr;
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
