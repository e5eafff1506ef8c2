/*
 * Turns touches into a stick vector: the finger's offset from where it pressed, in world units and
 * at most 1 long. JoyStick and JoyStickAim read touch 0 in Update and apply the vector in
 * FixedUpdate, with pointA, pointB and touchStart carrying it between the two. PlayerMovement does
 * everything in Update and follows its finger by id, so other fingers do not disturb it.
 */
#include "play/JoyStick.h"

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace {

// Marks that no finger holds the stick; leftTouch starts at the same value.
const int kNoFinger = 99;

// The one-finger stick of JoyStick and JoyStickAim: only touch 0, only on the left half.
void ReadLeftStick(Vec2& pointA, Vec2& pointB, bool& touchStart) {
  if (Input::TouchCount() == 0) return;
  Touch t = Input::GetTouch(0);
  if (!(t.position.x < static_cast<float>(Screen::width / 2))) return;
  Vec2 w = Camera::ScreenToWorldPoint({t.position.x, t.position.y, 0}).XY();
  if (t.phase == TouchPhase::Began) pointA = w;
  // The stick engages at the first move, not at the press, so a tap alone moves nothing. A finger
  // then held still keeps the last vector.
  if (t.phase == TouchPhase::Moved) {
    touchStart = true;
    pointB = w;
  }
  // A finger the system cancels lets go of the stick as a lift does.
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) touchStart = false;
}

}  // namespace

void JoyStick::Update() { ReadLeftStick(pointA, pointB, touchStart); }

void JoyStick::FixedUpdate() {
  if (!touchStart) return;
  // Short drags pass unchanged and longer ones are cut to length 1: (3, 4) becomes (0.6, 0.8).
  Vec2 v = mathf::ClampMagnitude(pointB - pointA, 1);
  circle->SetPosition(Vec3(bigCircle->Position().XY() + v));
  MoveCharacter(v);
}

void JoyStick::MoveCharacter(Vec2 direction) { Object().Translate(Vec3(direction * speed * Time::deltaTime)); }

void JoyStickAim::Update() { ReadLeftStick(pointA, pointB, touchStart); }

void JoyStickAim::FixedUpdate() {
  // With the stick released the object keeps its last angle.
  if (!touchStart) return;
  Vec2 v = mathf::ClampMagnitude(pointB - pointA, 1);
  Object().SetRotation(mathf::AngleOf(v.x, v.y));
}

void PlayerMovement::Update() {
  const int count = Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    Touch t = Input::GetTouch(i);
    Vec2 w = getTouchPosition(t.position);
    if (t.phase == TouchPhase::Began) {
      // A press exactly in the middle still counts as left. A later press on the left takes the
      // stick over from the finger holding it.
      if (t.position.x > static_cast<float>(Screen::width / 2)) continue;
      leftTouch = t.fingerId;
      startingPoint = w;
    } else if (t.fingerId == leftTouch) {
      Vec2 v = mathf::ClampMagnitude(w - startingPoint, 1);
      MoveCharacter(v);
      Aiming(v);
      circle->SetPosition(Vec3(bigCircle->Position().XY() + v));
      if (t.phase == TouchPhase::Ended) leftTouch = kNoFinger;
    }
  }
}

Vec2 PlayerMovement::getTouchPosition(Vec2 pixels) const {
  return Camera::ScreenToWorldPoint({pixels.x, pixels.y, Camera::position.z}).XY();
}

void PlayerMovement::MoveCharacter(Vec2 direction) { Object().Translate(Vec3(direction * speed * Time::deltaTime)); }

void PlayerMovement::Aiming(Vec2 direction) { playerRotation->SetRotation(mathf::AngleOf(direction.x, direction.y)); }
