// The career ship: wears the skin in use with its fire rate, and steers, turns and fires by the
// pointer scheme (AnalogControls 0) or the two on-screen sticks (AnalogControls 1).
#pragma once
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Template.h"
#include "state/PlayerScriptStatics.h"

class PlayerScript : public Behaviour, public PlayerScriptStatics {
 public:
  SpriteRenderer* playerSkin = nullptr;
  PictureId Skin1 = 0, Skin2 = 0, Skin3 = 0, Skin4 = 0, Skin5 = 0, Skin6 = 0, Skin7 = 0, Skin8 = 0, Skin9 = 0,
            Skin10 = 0;
  Template bulletTemplate;
  SceneObject* firePos = nullptr;
  float nextShotTime = 0;
  float fireRate = 3;
  AudioSource* myAS = nullptr;
  std::string shoot;
  ParticleEffect* shootingPArticles = nullptr;
  SceneObject* playerRotation = nullptr;
  float speed = 12.5f;
  std::vector<SceneObject*> EnemiesArray;
  Vec3 bulletDirection{};
  SceneObject* outSider1 = nullptr;
  SceneObject* outSider2 = nullptr;
  SceneObject* insider1 = nullptr;
  SceneObject* insider2 = nullptr;
  Vec2 startingpoint1{}, startingPoint2{};
  Vec2 direction1{}, direction2{};
  float rotationz = 0;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void PlayerSkin();
  void FirstController(Vec2 d);
  void SecondController();
  void Shot(float rotation, Vec2 velocity);
  // A finger that lands or lifts in a frame without a physics step would otherwise go unseen,
  // leaving the left stick centred on a stale point or the ship drifting after the finger is up.
  void CatchUpTouchEdges();
  // A finger landing on or lifting off one half's stick, shared by both touch paths.
  void PressStick(bool left, Vec2 world);
  void ReleaseStick(bool left);
  bool touchesSeenThisFrame_ = false;
};
