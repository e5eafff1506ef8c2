/*
 * Moves the menu's ship toward a random target while a coroutine counts the seconds. Timer only
 * adds to the shared timer; Update compares it with kRetargetSeconds, draws the new target and
 * sets it back to 0.
 */
#include "menus/StartScenePlayerAnimation.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "state/Cursors.h"

void StartScenePlayerAnimation::Start() {
  rb = Object().GetComponent<Rigidbody>();
  NewTarget();
  StartSequence(Timer());
}

void StartScenePlayerAnimation::NewTarget() {
  const float x = Random::Range(-kTargetHalfWidth, kTargetHalfWidth);
  const float y = static_cast<float>(Random::Range(kTargetLowY, kTargetHighY));
  if (randomTransform) randomTransform->SetPosition({x, y, 0});
}

Sequence StartScenePlayerAnimation::Timer() {
  while (timer < 10000000000.f) {
    co_await WaitSeconds{1};
    timer += 1;
  }
}

void StartScenePlayerAnimation::Update() {
  const auto skins = Skins();
  // Cursors are numbered from 1 and the skins array from 0, hence n - 1.
  for (int n = 1; n <= cursors::kCount; ++n)
    if (cursors::InUse(n) && playerSkin) playerSkin->picture = *skins[n - 1];

  if (timer >= kRetargetSeconds) {
    NewTarget();
    timer = 0;
  }

  if (!randomTransform) return;
  const Vec3 at = Object().Position();
  const Vec2 d = (randomTransform->Position() - at).XY();
  // The step is a share of the remaining distance: 10 units away at 0.02 s per frame, it is 10 *
  // 1.2 * 0.02 = 0.24 units.
  const Vec2 next = at.XY() + d * kApproach * Time::deltaTime;
  if (rb) rb->MovePosition(next);
  else Object().SetPosition({next.x, next.y, at.z});
  Object().SetRotation(mathf::NlerpAngle(Object().Rotation(), mathf::AngleOf(d.x, d.y), kTurn));
}
