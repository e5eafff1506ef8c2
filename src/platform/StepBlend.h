// Where the sprites of moving bodies are drawn between physics steps. The simulation places a body
// once a step (0.02 s); a display runs at its own rate. Each sprite of a body's tree is drawn back
// along its last step's move by the part of a step the clock has not yet run, so it is drawn where
// it was a step ago blended toward where it is: at any display rate it moves in every frame.
//
// Only drawing reads this; nothing of the simulation changes. An object that did not take part in
// the last step (made since, made in it, inactive, or new with a scene load) is drawn where it
// stands. Moves made between steps (per-frame motion) are drawn as they are, and a correction that
// takes back part of a step's move (the arena's clamp against an edge) is not blended again.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

class Scene;
class SceneObject;

class StepBlend {
 public:
  // Around each physics step: the poses before it, and what it changed of them.
  void BeforeStep(Scene& scene);
  void AfterStep(Scene& scene);
  // The part of a step of game time since the last step, 0 to 1; set before drawing.
  void SetFraction(double sinceLastStep);
  // Forgets every move (a scene load).
  void Clear();

  // The world position (x, y) and rotation to draw the object at.
  void Pose(const SceneObject& o, Vec2& position, float& degrees) const;

 private:
  // One object's last step, kept at its scene slot.
  struct Move {
    uint64_t serial = 0;
    uint64_t step = 0;    // the step it was recorded in; only the latest blends
    uint64_t listed = 0;  // the step whose start it was listed for
    Vec2 end{};           // where the step left it
    float endDegrees = 0;
    Vec2 moved{};  // what the step changed
    float turned = 0;
  };
  struct Start {
    SceneObject* object;
    Vec2 position;
    float degrees;
  };
  static bool Blended(const SceneObject& o);

  std::vector<Move> bySlot_;
  std::vector<Start> starts_;
  uint64_t step_ = 0;
  float behind_ = 0;  // 1 - the fraction: how much of the last move is drawn back
};
