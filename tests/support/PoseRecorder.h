// A renderer that draws nothing and notes, for each watched object, the pose drawing puts it at in
// every frame, beside where the simulation has it.
#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

struct DrawnPose {
  Vec2 position;
  float degrees;
  Vec2 simulated;
};

class PoseRecorder : public Renderer {
 public:
  void Draw(Scene&) override {
    for (size_t i = 0; i < watched.size(); ++i) {
      DrawnPose d{};
      Engine::Get().Blend().Pose(*watched[i], d.position, d.degrees);
      d.simulated = watched[i]->Position().XY();
      frames[i].push_back(d);
    }
  }
  bool Screenshot(const std::string&) override { return false; }
  void Watch(const SceneObject* o) {
    watched.push_back(o);
    frames.emplace_back();
  }
  std::vector<const SceneObject*> watched;
  std::vector<std::vector<DrawnPose>> frames;
};
