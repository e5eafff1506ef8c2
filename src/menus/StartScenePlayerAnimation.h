// The ship that wanders behind the start menu in the skin of the cursor in use: it heads for a
// point drawn anew every 2 s, slowing as it nears it, and turns toward it a share of the way each
// frame.
#pragma once
#include <array>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "state/ShipList.h"

class StartScenePlayerAnimation : public Behaviour {
 public:
  static constexpr float kTargetHalfWidth = 15;             // x of a target in [-15, 15]
  static constexpr int kTargetLowY = -8, kTargetHighY = 8;  // y a whole number in [-8, 8)
  static constexpr float kRetargetSeconds = 2;
  static constexpr float kApproach = 1.2f;  // share of the distance to the target per second
  static constexpr float kTurn = 0.3f;      // share of the remaining angle per frame

  SpriteRenderer* playerSkin = nullptr;
  ARENA_SHIP_SKINS  // Skin1, Skin2, ...
  ObjectHandle randomTransform;
  Rigidbody* rb = nullptr;
  float timer = 0;

  void Start() override;
  void Update() override;

 private:
  void NewTarget();
  Sequence Timer();
};
