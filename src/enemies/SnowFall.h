// Flakes drifting down over the arena while the freeze runs; each wraps back to the top. The flakes
// are the children of the behaviour's object.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"

// Scatter for the snowflakes, kept apart from the game's random draws so that building the scene
// leaves the spawners' sequence alone.
struct Scatter {
  uint32_t state;
  float Range(float a, float b) {
    state = state * 1664525u + 1013904223u;
    return a + (b - a) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

class SnowFall : public Behaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  struct Flake {
    SceneObject* obj;
    float fall;
    float sway;
  };
  std::vector<Flake> flakes_;
  Scatter scatter_{7};
};
