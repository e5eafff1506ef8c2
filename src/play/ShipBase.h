// What the career ship and the endless ship share: the skin in use with its fire rate, the pointer
// scheme (AnalogControls 0) and the two on-screen sticks (AnalogControls 1, mirrored for a left
// hand when that setting is on), and the shot. Each
// ship says when its round is over and what else a physics step does.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Template.h"
#include "state/ShipList.h"

struct Touch;

class ShipBase : public Behaviour {
 public:
  // The rules' numbers.
  static constexpr float kFollowSpeed = 12.5f;  // share of the way to the pointer per second
  static constexpr float kPointerDepth = 10;    // depth in front of the camera the pointer aims at
  static constexpr float kAimLength = 1.5f;     // the aim vector toward the first enemy is kept this short
  static constexpr float kShotSpeed = 550;      // shot velocity per unit of aim, times the step length
  static constexpr float kStickSpeed = 10;      // world units a second at the left stick's full pull
  static constexpr float kStartFireRate = 3;    // shots a second before a skin sets it
  static constexpr float kShotLife = 1;         // seconds a shot flies before it goes
  static constexpr float kPitchLow = 0.9f, kPitchHigh = 1.2f;  // the shot sound's random pitch

  SpriteRenderer* playerSkin = nullptr;
  ARENA_SHIP_SKINS  // Skin1, Skin2, ...
  Template bulletTemplate;
  SceneObject* firePos = nullptr;
  float nextShotTime = 0;
  float fireRate = kStartFireRate;
  AudioSource* myAS = nullptr;
  std::string shoot;
  Handle<ParticleEffect> shootingPArticles;  // on an object of its own, beside the ship
  SceneObject* playerRotation = nullptr;
  float speed = kFollowSpeed;
  std::vector<SceneObject*> EnemiesArray;
  Vec3 bulletDirection{};
  ObjectHandle outSider1;
  ObjectHandle outSider2;
  ObjectHandle insider1;
  ObjectHandle insider2;
  Vec2 startingpoint1{}, startingPoint2{};
  Vec2 direction1{}, direction2{};
  float rotationz = 0;

  void Start() override;
  void Update() override;

 protected:
  // The flag of this ship's mode that ends its round (steering and firing stop while it is set).
  virtual bool RoundOver() const = 0;
  // Whether a finger landing at pixel x on the right half starts the right stick (x as the
  // stick scheme reads it: see SchemeX).
  virtual bool StartsRightStick(float x) const;

  // The first steps of every physics step: the skin, the enemy list and, while the round is on,
  // the pointer or stick scheme. Returns false once the round is over.
  bool SteerByScheme();
  void Shot(float rotation, Vec2 velocity);
  // The world point under the pointer, at the aiming depth.
  Vec3 PointerInWorld() const;

 private:
  void PlayerSkin();
  void FirstController(Vec2 d);
  void SecondController();
  // A finger that lands or lifts in a frame without a physics step would otherwise go unseen,
  // leaving the left stick centred on a stale point or the ship drifting after the finger is up.
  void CatchUpTouchEdges();
  // A finger landing on or lifting off one half's stick, shared by both touch paths.
  void PressStick(bool left, float x, Vec2 world);
  void ReleaseStick(bool left);
  // A touch's pixel x as the stick scheme reads it. For a left hand the screen is read mirrored,
  // so the right half moves and the left half aims and fires, and every rule about the halves
  // (the middle column belongs to the aiming half) holds mirrored.
  float SchemeX(const Touch& t) const;
  bool touchesSeenThisFrame_ = false;
  bool leftHanded_ = false;
};
