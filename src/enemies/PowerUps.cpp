/*
 * Runs the charge gauges and the shield and freeze countdowns as sequences that change nothing but
 * float counters. The physics step turns those counters into button states, fill images, active
 * objects and the shared flags. A button press resets its gauge and starts the refill. The step
 * also refreshes the enemy and rocket lists, so a rocket launch works from the enemies found in
 * the last physics step.
 */
#include "enemies/PowerUps.h"

#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/GameTags.h"

// clang-format off
const RoutineTable<PowerUps> PowerUps::kRoutines{"PowerUps", {
    ARENA_ROUTINE(PowerUps, ShieldButton),
    ARENA_ROUTINE(PowerUps, RocketsPowerUpButton),
    ARENA_ROUTINE(PowerUps, FreezingButton),
}};
// clang-format on

namespace {
constexpr float kShieldFull = 10, kRocketsFull = 15, kFreezingFull = 20;
constexpr float kShieldTime = 5, kFreezingTime = 8;
constexpr float kGaugeStep = 0.01f;
constexpr float kRocketLife = 1.5f;

// One gauge step per wait: a wait lasts at least a frame, so slow frames fill the gauge slowly.
Sequence FillGauge(float& counter, float full) {
  // The loop ends once the counter has reached `full`, so the buttons' `>=` test holds from then
  // on even if the summed steps overshoot a little.
  while (counter < full) {
    co_await WaitSeconds{kGaugeStep};
    counter += kGaugeStep;
  }
}

Sequence CountDown(float& seconds) {
  while (seconds > 0) {
    co_await WaitSeconds{1};
    seconds -= 1;
  }
}
}  // namespace

void PowerUps::Start() {
  StartSequence(SheildButtonCounter());
  StartSequence(RocketsButtonCounter());
  StartSequence(FreezingButtonCounter());
}

// The sequence keeps a reference to the member, so this object must outlive it; the same goes for
// the four below.
Sequence PowerUps::SheildButtonCounter() { return FillGauge(shieldButtonCounter, kShieldFull); }
Sequence PowerUps::RocketsButtonCounter() { return FillGauge(rocketsButtonCounter, kRocketsFull); }
Sequence PowerUps::FreezingButtonCounter() { return FillGauge(freezingButtonCounter, kFreezingFull); }
Sequence PowerUps::ShieldTimeCounter() { return CountDown(shieldTimeCounter); }
Sequence PowerUps::FreezingTimeCounter() { return CountDown(freezingTimeCounter); }

void PowerUps::FixedUpdate() {
  GetScene().FindAllWithTag(tags::RealEnemy, EnemiesArray);
  GetScene().FindAllWithTag(tags::Rockets, RocketsArray);

  shieldImage->fillAmount = shieldButtonCounter / kShieldFull;
  shieldButton->interactable = shieldButtonCounter >= kShieldFull;
  const bool shielded = shieldTimeCounter > 0;
  Shield->SetActive(shielded);
  PowerUpsStatics::shieldBool = shielded;
  // While shielded the ship loses the Player tag, so the tag tests in medkits and enemy shots
  // match the shield instead of the ship.
  player->SetTag(shielded ? tags::SomeThing : tags::Player);

  SteerRockets();

  rocketsImage->fillAmount = rocketsButtonCounter / kRocketsFull;
  rocketsButton->interactable = rocketsButtonCounter >= kRocketsFull;

  freezingImage->fillAmount = freezingButtonCounter / kFreezingFull;
  freezingButton->interactable = freezingButtonCounter >= kFreezingFull;
  PowerUpsStatics::freezingBool = freezingTimeCounter > 0;
  snowParticles->SetActive(PowerUpsStatics::freezingBool);
  freezingEffectImage->SetActive(PowerUpsStatics::freezingBool);
}

void PowerUps::SteerRockets() {
  // Rocket i takes enemy i as its target, so this guard keeps the index into the enemy list in
  // range.
  if (EnemiesArray.size() < RocketsArray.size()) return;
  for (size_t i = 0; i < RocketsArray.size(); ++i) {
    SceneObject* rocket = RocketsArray[i];
    Vec2 direction = (EnemiesArray[i]->Position() - rocket->Position()).XY().Normalized();
    if (auto* body = rocket->GetComponent<Rigidbody>()) body->AddForce(direction * rocketSpeed * 2 * Time::deltaTime);
    rocket->SetRotation(mathf::AngleOf(direction.x, direction.y));
  }
}

void PowerUps::ShieldButton() {
  shieldButtonCounter = 0;
  // The countdown loop ends at once on 0, so the time has to be set before its sequence starts.
  shieldTimeCounter = kShieldTime;
  StartSequence(SheildButtonCounter());
  StartSequence(ShieldTimeCounter());
}

void PowerUps::RocketsPowerUpButton() {
  // With nothing to aim at, the press is ignored and the charge is kept.
  if (EnemiesArray.empty()) return;
  rocketsButtonCounter = 0;
  Rockets();
  StartSequence(RocketsButtonCounter());
}

void PowerUps::FreezingButton() {
  freezingTimeCounter = kFreezingTime;
  freezingButtonCounter = 0;
  StartSequence(FreezingTimeCounter());
  StartSequence(FreezingButtonCounter());
}

void PowerUps::Rockets() {
  for (size_t i = 0; i < EnemiesArray.size(); ++i) {
    SceneObject* rocket = Instantiate(rocketTemplate, player->Position(), 0);
    // The physics step collects rockets by this tag in order to steer them.
    rocket->SetTag(tags::Rockets);
    Destroy(rocket, kRocketLife);
  }
}
