// The bar over a replay: pause, 1x / 2x / 4x and leave, with the round's clock. It lives in a
// scene of its own, drawn over the round's (see Renderer::overlay): the round's scene, and so its
// state dump and its buttons, never see it. It takes the window's own pointer and keys, which the
// replayed round never gets: Space pauses, the arrows change the speed, Escape leaves.
#pragma once
#include <string>
#include <vector>

#include "platform/Input.h"

class Scene;
class SceneObject;
class TextLabel;
class Image;

class ReplayBar {
 public:
  enum class Action { None, Pause, Speed, Leave };
  static constexpr int kSpeeds[] = {1, 2, 4};

  // Builds the bar in `own`, a scene made for it alone.
  explicit ReplayBar(Scene& own);
  // The window's own input of this frame: what the player asked of the bar.
  Action Take(const InputState& real);
  bool Paused() const { return paused_; }
  int Speed() const { return speed_; }
  // 1, 2 or 4; anything else is left alone.
  void SetSpeed(int speed) {
    for (int s : kSpeeds)
      if (s == speed) speed_ = speed;
  }
  // Shows the state and the clock (seconds into the round, of its whole length) and places the bar.
  void Show(double seconds, double total);

 private:
  struct Target {
    SceneObject* obj;
    float halfW, halfH;  // world units
    Action action;
    int speed;
  };
  const Target* TargetAt(Vec2 px) const;

  Scene& scene_;
  SceneObject* canvas_ = nullptr;
  SceneObject* bar_ = nullptr;
  Image* pauseIcon_ = nullptr;
  TextLabel* clock_ = nullptr;
  std::vector<Image*> speedPlates_;
  std::vector<TextLabel*> speedTexts_;
  std::vector<Target> targets_;
  bool paused_ = false;
  int speed_ = 1;
};
