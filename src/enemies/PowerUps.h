// The three power-ups of a round, each on a button with a charge gauge that refills after use:
// the shield (5 s), the rockets (one homing rocket per enemy) and the freeze (8 s). The shield and
// the freeze publish their state for the enemies and the endless spawner.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Routines.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "state/PowerUpsStatics.h"

class Button;
class Image;

class PowerUps : public Behaviour, public PowerUpsStatics {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<PowerUps> kRoutines;

  SceneObject* player = nullptr;
  std::vector<SceneObject*> EnemiesArray;
  SceneObject* Shield = nullptr;
  Button* shieldButton = nullptr;
  float shieldButtonCounter = 0;
  float shieldTimeCounter = 0;
  Image* shieldImage = nullptr;
  Template rocketTemplate;
  std::vector<SceneObject*> RocketsArray;
  float rocketSpeed = 0;
  Button* rocketsButton = nullptr;
  float rocketsButtonCounter = 0;
  Image* rocketsImage = nullptr;
  Button* freezingButton = nullptr;
  SceneObject* snowParticles = nullptr;
  Image* freezingImage = nullptr;
  SceneObject* freezingEffectImage = nullptr;
  float freezingTimeCounter = 0;
  float freezingButtonCounter = 0;

  void Start() override;
  void FixedUpdate() override;

  // Bound to the three buttons.
  void ShieldButton();
  void RocketsPowerUpButton();
  void FreezingButton();

  Sequence SheildButtonCounter();
  Sequence RocketsButtonCounter();
  Sequence FreezingButtonCounter();
  Sequence ShieldTimeCounter();
  Sequence FreezingTimeCounter();

 private:
  void Rockets();
  void SteerRockets();
};
