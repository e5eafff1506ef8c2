// The reload animation of the loading screen: every press of the pointer (or touch) shows the
// picture, shrinks it through nothing into its mirror image as it slides down over 0.5 s, then
// hides it and puts it back. Presses close together run overlapping animations.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Routines.h"

class FirstLoadingShooter : public Behaviour {
 public:
  static const RoutineTable<FirstLoadingShooter> kRoutines;

  static constexpr float kReloadSeconds = 0.5f;
  static constexpr Vec2 kSlideTo{-0.067f, -0.291f};        // where the picture slides to
  static constexpr Vec3 kRestPosition{-0.04f, 0.303f, 0};  // and where it is put back
  static constexpr float kRestScale = 1.004425f;

  ObjectHandle reloadingPicture;
  Handle<SpriteRenderer> reloadingPictureSprite;

  void Update() override;

  // Starts one reload animation, as a press does.
  void Doit();

 private:
  Sequence Reload();
};
