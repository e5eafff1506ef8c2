#include "app/Autoplay.h"

#include <cmath>
#include <vector>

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
  // The ship fires at enemies by itself while the button is held and glides toward the pointer,
  // so the pointer marks a safe spot: a slow orbit of the middle, pushed away from close enemies.
  Vec3 from = ship->Position();
  std::vector<SceneObject*> enemies;
  scene.FindAllWithTag("RealEnemy", enemies);
  Vec2 away{};
  for (auto* e : enemies) {
    Vec2 d = (e->Position() - from).XY();
    float m = d.SqrMagnitude();
    if (m < 9.f && m > 1e-4f) away -= d / m;
  }
  float t = static_cast<float>(Time::unscaledTime) * 0.35f;
  Vec2 spot = Vec2{std::cos(t), std::sin(t)} * 1.8f + away * 2.5f;
  spot.x = mathf::Clamp(spot.x, -Camera::ViewWidth() / 2 + 1, Camera::ViewWidth() / 2 - 1);
  spot.y = mathf::Clamp(spot.y, -Camera::ViewHeight() / 2 + 1, Camera::ViewHeight() / 2 - 1);
  Vec3 px = Camera::WorldToScreenPoint({spot.x, spot.y, 0});
  in.pointer = {px.x, px.y};
  bool fire = !enemies.empty();
  if (fire && !in.pointerHeld) in.pointerPressed = true;
  if (!fire && in.pointerHeld) in.pointerReleased = true;
  in.pointerHeld = fire;
}
