// The three power-ups of a round, each on a button with a charge gauge that refills after use:
// the shield (5 s), the rockets (one homing rocket per enemy) and the freeze (8 s). The shield and
// the freeze publish their state for the enemies and the endless spawner.
#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Routines.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "state/PowerUpsStatics.h"

class Button;
class Image;

class PowerUps : public Behaviour {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<PowerUps> kRoutines;

  ObjectHandle player;
  std::vector<SceneObject*> EnemiesArray;
  ObjectHandle Shield;
  Handle<Button> shieldButton;
  float shieldButtonCounter = 0;
  float shieldTimeCounter = 0;
  Handle<Image> shieldImage;
  Template rocketTemplate;
  std::vector<SceneObject*> RocketsArray;
  float rocketSpeed = 0;
  Handle<Button> rocketsButton;
  float rocketsButtonCounter = 0;
  Handle<Image> rocketsImage;
  Handle<Button> freezingButton;
  ObjectHandle snowParticles;
  Handle<Image> freezingImage;
  ObjectHandle freezingEffectImage;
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
