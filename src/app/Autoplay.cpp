#include "app/Autoplay.h"

#include <limits>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"

void Autoplay::Drive(Scene& scene, InputState& in) {
  // Panels first: a round that ended is started again, a menu starts the career.
  static const char* kPresses[] = {"NextLevelButton", "CareerRestartButton", "EndlessRestartButton",
                                   "FirstControllsFunction", "StartButton"};
  if (Time::unscaledTime >= nextClick_) {
    for (const char* routine : kPresses) {
      if (Button* b = Engine::Get().FindButton(routine); b && b->interactable && b->enabled) {
        Engine::Get().ClickRoutine(routine);
        nextClick_ = Time::unscaledTime + 1.5;
        return;
      }
    }
  }

  SceneObject* ship = scene.FindWithTag("Player");
  if (!ship) ship = scene.Find("Player");
  if (!ship) return;
  Vec3 from = ship->Position();
  SceneObject* target = nullptr;
  float best = std::numeric_limits<float>::max();
  std::vector<SceneObject*> enemies;
  scene.FindAllWithTag("RealEnemy", enemies);
  Vec2 away{};
  for (auto* e : enemies) {
    Vec3 d = e->Position() - from;
    float m = d.SqrMagnitude();
    if (m < best) best = m, target = e;
    if (m < 6.25f && m > 1e-4f) away -= d.XY() / m;
  }
  if (target) {
    Vec3 px = Camera::WorldToScreenPoint(target->Position());
    in.pointer = {px.x, px.y};
    if (!in.pointerHeld) in.pointerPressed = true;
    in.pointerHeld = true;
  } else if (in.pointerHeld) {
    in.pointerHeld = false;
    in.pointerReleased = true;
  }
  // Sidestep whatever is close, and drift back toward the middle.
  Vec2 steer = away - from.XY() * 0.15f;
  in.axisOverride[0] = mathf::Clamp(steer.x, -1.f, 1.f);
  in.axisOverride[1] = mathf::Clamp(steer.y, -1.f, 1.f);
  in.axisOverridden[0] = in.axisOverridden[1] = true;
}
