#include "platform/StepBlend.h"

#include <cmath>

#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {
// The turn from `from` to `to` the short way round, in degrees.
float Turn(float from, float to) { return std::remainder(to - from, 360.f); }

// How much of a step's move to draw back, once the object has gone on by `since` (per-frame moves
// after the step). Going on the same way keeps the whole move; a correction against it (the clamp
// pushing back from an edge) takes back its share, so a body held at an edge stands still.
float Behind(float moved, float since) {
  if (moved * since >= 0) return moved;
  const float left = std::fabs(moved) - std::fabs(since);
  return left > 0 ? std::copysign(left, moved) : 0.f;
}
}  // namespace

bool StepBlend::Blended(const SceneObject& o) {
  if (!o.ActiveInHierarchy() || o.IsDestroyed()) return false;
  bool body = false;
  for (const SceneObject* p = &o; p; p = p->Parent()) {
    if (p->widget) return false;
    body = body || p->rigidbody != nullptr;
  }
  return body;
}

void StepBlend::BeforeStep(Scene& scene) {
  ++step_;
  starts_.clear();
  for (const SpriteRenderer* s : scene.Sprites()) {
    SceneObject& o = s->Object();
    if (!s->enabled || !Blended(o)) continue;
    if (o.Slot() >= bySlot_.size()) bySlot_.resize(o.Slot() + 1);
    Move& m = bySlot_[o.Slot()];
    if (m.serial == o.Serial() && m.listed == step_) continue;  // a second sprite on one object
    if (m.serial != o.Serial()) m = Move{};
    m.serial = o.Serial();
    m.listed = step_;
    starts_.push_back({&o, o.Position().XY(), o.Rotation()});
  }
}

void StepBlend::AfterStep(Scene&) {
  // Objects destroyed in the step are freed only at the end of the frame: every pointer still holds.
  for (const Start& s : starts_) {
    const SceneObject& o = *s.object;
    if (!o.ActiveInHierarchy()) continue;
    Move& m = bySlot_[o.Slot()];
    m.step = step_;
    m.end = o.Position().XY();
    m.endDegrees = o.Rotation();
    m.moved = m.end - s.position;
    m.turned = Turn(s.degrees, m.endDegrees);
  }
  starts_.clear();
}

void StepBlend::SetFraction(double sinceLastStep) { behind_ = 1 - mathf::Clamp01(static_cast<float>(sinceLastStep)); }

void StepBlend::Clear() {
  bySlot_.clear();
  starts_.clear();
}

void StepBlend::Pose(const SceneObject& o, Vec2& position, float& degrees) const {
  position = o.Position().XY();
  degrees = o.Rotation();
  if (behind_ == 0 || o.Slot() >= bySlot_.size()) return;
  const Move& m = bySlot_[o.Slot()];
  if (m.serial != o.Serial() || m.step != step_ || step_ == 0) return;
  position.x -= behind_ * Behind(m.moved.x, position.x - m.end.x);
  position.y -= behind_ * Behind(m.moved.y, position.y - m.end.y);
  degrees -= behind_ * Behind(m.turned, Turn(m.endDegrees, degrees));
}
