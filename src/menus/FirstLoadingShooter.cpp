/*
 * Starts a separate Reload coroutine for each press or call to Doit. Each one moves and scales the
 * same picture, starting from this object's own position and scale, and resets it at the end.
 */
#include "menus/FirstLoadingShooter.h"

#include "platform/Input.h"
#include "platform/SceneObject.h"

// clang-format off
const RoutineTable<FirstLoadingShooter> FirstLoadingShooter::kRoutines{"FirstLoadingShooter", {
    ARENA_ROUTINE(FirstLoadingShooter, Doit),
}};
// clang-format on

void FirstLoadingShooter::Update() {
  if (Input::GetMouseButtonDown(0)) StartSequence(Reload());
}

void FirstLoadingShooter::Doit() { StartSequence(Reload()); }

Sequence FirstLoadingShooter::Reload() {
  if (reloadingPictureSprite) reloadingPictureSprite->color.a = 1;
  co_await Tween(kReloadSeconds, [this](float t) {
    if (!reloadingPicture) return;
    const Vec3 own = Object().LocalScale();
    // The scale passes through zero at t = 0.5: with own.x = 2 it runs from 2 through 0 to -2,
    // which is the mirror image.
    const Vec2 scale = mathf::Lerp(Vec2{own.x, own.y}, Vec2{-own.x, -own.y}, t);
    reloadingPicture->SetLocalScale({scale.x, scale.y, 0});
    const Vec2 at = mathf::Lerp(Object().Position().XY(), kSlideTo, t);
    reloadingPicture->SetPosition({at.x, at.y, 0});
  });
  if (reloadingPictureSprite) reloadingPictureSprite->color.a = 0;
  if (reloadingPicture) {
    reloadingPicture->SetLocalScale({kRestScale, kRestScale, 0});
    reloadingPicture->SetPosition(kRestPosition);
  }
}
