#include "content/Backdrop.h"

#include "platform/Behaviour.h"
#include "platform/Camera.h"

namespace {
// Keeps a 16:9 picture covering the whole window, uniformly scaled, whatever the window's shape
// (a phone wider than 16:9, a 4:3 tablet, a portrait window, a window resized on the way).
class CoverWindow : public Behaviour {
 public:
  SpriteRenderer* sprite = nullptr;
  void Start() override { Fit(*sprite); }
  void LateUpdate() override { Fit(*sprite); }

  static void Fit(SpriteRenderer& s) {
    const float margin = 1;  // a world unit to spare on each side
    float w = Camera::WindowWidth() + 2 * margin, h = Camera::WindowHeight() + 2 * margin;
    if (w * 9 < h * 16) w = h * 16 / 9;
    else h = w * 9 / 16;
    s.size = {w, h};
    const Vec3 at = s.Object().Position();
    if (at.x != Camera::position.x || at.y != Camera::position.y)
      s.Object().SetPosition({Camera::position.x, Camera::position.y, at.z});
  }
};
}  // namespace

SpriteRenderer* BuildBackdrop(Scene& scene, const std::string& name) {
  SceneObject* bg = scene.CreateObject(name);
  auto* s = bg->AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find("arena_background");
  s->order = -100;
  s->backdrop = true;
  bg->AddComponent<CoverWindow>()->sprite = s;
  CoverWindow::Fit(*s);
  return s;
}
