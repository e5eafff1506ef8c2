/*
 * Steers and fires the ship by pointer or by two touch sticks. The derived ship calls
 * SteerByScheme from its physics step, which refreshes the skin and the enemy list and then runs
 * the controller of the current scheme. Stick state (directions, starting points, angle) lasts
 * between steps, so a finger held still goes on steering. Update covers frames in which no step
 * read the touches. Both controllers fire through Shot, which sets nextShotTime; callers test it
 * first.
 */
#include "play/ShipBase.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "state/Cursors.h"
#include "state/FeelSettings.h"
#include "state/GameTags.h"
#include "state/OptionsScriptStatics.h"

namespace {

bool OnLeftHalf(float x) { return x < static_cast<float>(Screen::width / 2); }

Vec2 WorldUnder(const Touch& t) {
  return Camera::ScreenToWorldPoint({t.position.x, t.position.y, Camera::position.z}).XY();
}

// Shots per second for an upgrade level: 2.5 gives 4, and 5 or more gives 8. Below level 1 the
// current rate is kept.
float FireRateFor(float level, float current) {
  if (level < 1) return current;
  if (level < 2) return 3;
  if (level < 3) return 4;
  if (level < 4) return 5;
  if (level < 5) return 6;
  return 8;
}

}  // namespace

void ShipBase::Start() {
  myAS = Object().GetComponent<AudioSource>();
  // Read once, so a change of this setting reaches the ship only at its next Start.
  leftHanded_ = feel_settings::On(feel_settings::kLeftHanded);
}

// Mirrors x for left-handed play: on an 800 pixel wide screen a touch at 100 counts as 700, on the
// right half. Only the choice of stick uses this; world positions are not mirrored.
float ShipBase::SchemeX(const Touch& t) const {
  return leftHanded_ ? static_cast<float>(Screen::width) - t.position.x : t.position.x;
}

bool ShipBase::StartsRightStick(float) const { return true; }

Vec3 ShipBase::PointerInWorld() const {
  return Camera::ScreenToWorldPoint(Input::MousePosition() + Vec3{0, 0, kPointerDepth});
}

// The skin and enemy list are refreshed even when the round is over. The false result tells the
// derived ship to skip its own steering as well.
bool ShipBase::SteerByScheme() {
  PlayerSkin();
  GetScene().FindAllWithTag(tags::RealEnemy, EnemiesArray);
  if (RoundOver()) return false;
  switch (OptionsScriptStatics::Scheme()) {
    case ControlScheme::kPointer: {
      Vec2 d = (PointerInWorld() - Object().Position()).XY();
      FirstController(d);
      outSider1->SetActive(false);
      outSider2->SetActive(false);
      break;
    }
    case ControlScheme::kSticks:
      SecondController();
      // Tells Update that this frame's presses and lifts have been handled.
      touchesSeenThisFrame_ = true;
      Object().Translate(Vec3(direction1 * kStickSpeed * Time::deltaTime));
      playerRotation->SetRotation(rotationz);
      outSider1->SetActive(true);
      outSider2->SetActive(true);
      break;
    default: break;
  }
  return true;
}

void ShipBase::Update() {
  // A press or lift shows in the touch phase for a single frame, so without this a frame that had
  // no physics step would lose it.
  if (!touchesSeenThisFrame_ && OptionsScriptStatics::Scheme() == ControlScheme::kSticks && !RoundOver())
    CatchUpTouchEdges();
  touchesSeenThisFrame_ = false;
}

void ShipBase::PlayerSkin() {
  const auto skins = Skins();
  // If several skins are in use, the highest numbered one sets the picture.
  for (int n = 1; n <= cursors::kCount; ++n) {
    if (!cursors::InUse(n)) continue;
    playerSkin->picture = *skins[n - 1];
    fireRate = FireRateFor(cursors::FR(n), fireRate);
  }
}

void ShipBase::FirstController(Vec2 d) {
  float angle = mathf::AngleOf(d.x, d.y);
  playerRotation->SetRotation(angle);
  // The ship's picture turns to the pointer, but shots go toward the first enemy.
  if (!EnemiesArray.empty()) bulletDirection = EnemiesArray.front()->Position() - Object().Position();
  bulletDirection = mathf::ClampMagnitude(bulletDirection, kAimLength);
  bool held = Input::GetMouseButton(0);
  // The offset is not normalized, so a pointer twice as far away pulls the ship twice as fast.
  if (held) Object().Translate(Vec3(d * speed * Time::deltaTime));
  if (!EnemiesArray.empty() && held && Time::time > nextShotTime) {
    // Limits the direction to length 1, so a distant enemy does not make the shot faster.
    bulletDirection = mathf::ClampMagnitude(bulletDirection, 1.f);
    Shot(angle, bulletDirection.XY() * kShotSpeed * Time::deltaTime);
  }
}

void ShipBase::SecondController() {
  const int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    Touch t = Input::GetTouch(i);
    Vec2 w = WorldUnder(t);
    bool left = OnLeftHalf(SchemeX(t));
    switch (t.phase) {
      case TouchPhase::Began: PressStick(left, SchemeX(t), w); break;
      case TouchPhase::Moved:
        if (left) {
          // The offset from the press point, at most 1 long, is both the ship's direction and the
          // knob's distance from its base.
          direction1 = mathf::ClampMagnitude(w - startingpoint1, 1);
          insider1->SetPosition(Vec3(outSider1->Position().XY() + direction1));
        } else {
          direction2 = mathf::ClampMagnitude(w - startingPoint2, 1);
          rotationz = mathf::AngleOf(direction2.x, direction2.y);
          insider2->SetPosition(Vec3(outSider2->Position().XY() + direction2));
          // Firing happens only for a touch reported as moved; a resting finger keeps the aim
          // without shooting.
          if (Time::time > nextShotTime) Shot(rotationz, direction2 * kShotSpeed * Time::deltaTime);
        }
        break;
      // A finger the system takes away (a call, the window losing focus) lets go of its stick as a
      // lift does; otherwise the ship would go on sliding with no finger down.
      case TouchPhase::Ended:
      case TouchPhase::Canceled: ReleaseStick(left); break;
      default: break;
    }
  }
}

// Handles only presses and lifts, so nothing moves by a drag or fires outside a physics step.
void ShipBase::CatchUpTouchEdges() {
  const int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    Touch t = Input::GetTouch(i);
    if (t.phase == TouchPhase::Began) PressStick(OnLeftHalf(SchemeX(t)), SchemeX(t), WorldUnder(t));
    else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) ReleaseStick(OnLeftHalf(SchemeX(t)));
  }
}

void ShipBase::PressStick(bool left, float x, Vec2 world) {
  if (left) startingpoint1 = world;
  else if (StartsRightStick(x)) startingPoint2 = world;
}

// The knob goes back to its base; only the left stick's pull is dropped (the aim keeps its angle).
void ShipBase::ReleaseStick(bool left) {
  if (left) {
    startingpoint1 = {};
    insider1->SetPosition(outSider1->Position());
    // SteerByScheme moves the ship by direction1 every step, so it has to be zeroed for the ship
    // to stop.
    direction1 = {};
  } else {
    startingPoint2 = {};
    insider2->SetPosition(outSider2->Position());
  }
}

void ShipBase::Shot(float rotation, Vec2 velocity) {
  // A fire rate of 4 allows the next shot 0.25 seconds from now. The rate must not be zero.
  nextShotTime = static_cast<float>(Time::time) + 1 / fireRate;
  SceneObject* shot = Instantiate(bulletTemplate, firePos->Position(), rotation);
  if (auto* rb = shot->GetComponent<Rigidbody>()) rb->SetVelocity(velocity);
  // Scheduled at once, so a shot that hits nothing still goes away after kShotLife.
  Destroy(shot, kShotLife);
  shootingPArticles->Object().SetPosition(shot->Position());
  shootingPArticles->Play();
  // A slightly different pitch each time keeps rapid fire from sounding like one repeated sample.
  myAS->pitch = Random::Range(kPitchLow, kPitchHigh);
  myAS->clip = shoot;
  myAS->Play();
}
