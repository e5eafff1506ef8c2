// A medkit: waits 10 s where the spawner put it and gives 40 health (up to 100) to the ship or its
// shield when touched.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "round/PopUpScores.h"

class MedkitScript : public Behaviour {
 public:
  static constexpr float kHealth = 40;
  static constexpr float kCeiling = 100;
  static constexpr float kLifetime = 10;

  void Start() override;
  void OnTriggerEnter(SceneObject& other) override;

 private:
  Handle<PopUpScores> popUpScore;
  ObjectHandle medkitSound;
};
