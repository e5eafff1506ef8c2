// Stand-alone touch sticks. JoyStick moves its object by a one-finger stick on the left half of the
// screen; JoyStickAim turns its object by the same stick; PlayerMovement follows one finger by id,
// moves its object and turns another toward the stick direction.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class JoyStick : public Behaviour {
 public:
  ObjectHandle circle;     // the knob
  ObjectHandle bigCircle;  // the base
  Vec2 pointA{}, pointB{};
  float speed = 5;
  bool touchStart = false;

  void Update() override;
  void FixedUpdate() override;

 private:
  void MoveCharacter(Vec2 direction);
};

class JoyStickAim : public Behaviour {
 public:
  ObjectHandle circle;
  ObjectHandle bigCircle;
  Vec2 pointA{}, pointB{};
  bool touchStart = false;

  void Update() override;
  void FixedUpdate() override;
};

class PlayerMovement : public Behaviour {
 public:
  ObjectHandle playerRotation;
  float speed = 5;
  ObjectHandle circle;
  ObjectHandle bigCircle;
  Vec2 startingPoint{};
  int leftTouch = 99;

  void Update() override;

 private:
  Vec2 getTouchPosition(Vec2 pixels) const;
  void MoveCharacter(Vec2 direction);
  void Aiming(Vec2 direction);
};
