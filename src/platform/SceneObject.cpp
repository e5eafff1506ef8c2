/*
 * Keeps an object's place in the parent/child tree and works out its world pose from it. Only
 * local position, rotation and scale are stored; world values are computed on each call by walking
 * up the parents, so moving a parent needs no update below it. The active state is the exception:
 * it is cached per object and pushed down the tree when a flag or parent changes. Name, tag and
 * active changes reach the scene after the field is set.
 */
#include "platform/SceneObject.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/Scene.h"

namespace {
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 Div(Vec3 a, Vec3 b) {
  // An axis with zero scale cannot be undone, so it gives 0 instead of infinity or NaN.
  auto d = [](float x, float y) { return y != 0 ? x / y : 0.f; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

SceneObject::SceneObject(Scene* scene, std::string name, uint64_t serial)
    : scene_(scene), name_(std::move(name)), serial_(serial) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
  if (name == name_) return;
  // The old name is kept because the scene is handed it while Name() already answers the new one.
  std::string old = std::move(name_);
  name_ = std::move(name);
  scene_->OnNameChanged(this, old);
}

void SceneObject::SetTag(TagId tag) {
  if (tag == tag_) return;
  const TagId old = tag_;
  tag_ = tag;
  scene_->OnTagChanged(this, old);
}

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RecomputeActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // The scene hears of a parent before its children, and only of objects whose effective state
    // flipped.
    scene_->OnActiveChanged(this, now);
  }
  for (auto* ch : children_) ch->RecomputeActive(activeInHierarchy_);
}

void SceneObject::SetLocalPosition(Vec3 p) { localPosition_ = p; }
void SceneObject::SetLocalRotation(float degrees) { localRotation_ = degrees; }
void SceneObject::SetLocalScale(Vec3 s) { localScale_ = s; }

Vec3 SceneObject::ParentedPosition() const { return parent_->TransformPoint(localPosition_); }

void SceneObject::SetParentedPosition(Vec3 p) { localPosition_ = parent_->InverseTransformPoint(p); }

Vec3 SceneObject::LossyScale() const { return parent_ ? Mul(parent_->LossyScale(), localScale_) : localScale_; }

// Delta is turned but not scaled, so its length stays in world units.
void SceneObject::Translate(Vec3 delta) { SetPosition(Position() + Rotate(delta, Rotation())); }

Vec3 SceneObject::Right() const { return Rotate({1, 0, 0}, Rotation()); }

Vec3 SceneObject::TransformPoint(Vec3 local) const { return Position() + Rotate(Mul(local, LossyScale()), Rotation()); }

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse order. With a position of (10, 0), 90 degrees and scale 2,
  // local (1, 0) maps to (10, 2); back again, (0, 2) turns to (2, 0) and divides to (1, 0).
  return Div(Rotate(world - Position(), -Rotation()), LossyScale());
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // Read before the link changes, since both go through parent_.
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    // A world rotation of 90 under a parent at 30 becomes local 60. Local scale is left alone, so
    // the world size can change.
    localRotation_ = parent_ ? worldRot - parent_->Rotation() : worldRot;
  }
  RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {
SceneObject* ChildAt(const SceneObject& parent, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto* ch : parent.Children()) {
    if (ch->Name() != head) continue;
    if (slash == std::string_view::npos) return ch;
    // A failed descent moves on to the next sibling of the same name, so "a/b" is found even if
    // only the second "a" has a "b".
    if (auto* found = ChildAt(*ch, path.substr(slash + 1))) return found;
  }
  return nullptr;
}
}  // namespace

SceneObject* SceneObject::TryFindChild(const std::string& path) const {
  // Counts once per call, however deep the path; FindChild is counted through here too.
  ++scene_->nameLookups_;
  return ChildAt(*this, path);
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
  if (SceneObject* found = TryFindChild(path)) return found;
  throw std::logic_error("the object \"" + name_ + "\" of the scene \"" + scene_->Name() + "\" has no child \"" + path +
                         "\"");
}

void MissingComponent(const SceneObject& obj, const char* what) {
  throw std::logic_error("the object \"" + obj.Name() + "\" of the scene \"" + obj.GetScene().Name() + "\" has no " +
                         what);
}

SceneObject* SceneObject::Root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

void SceneObject::AttachComponent(Component* c) {
  c->object_ = this;
  scene_->OnComponentAdded(this, c);
}

void SceneObject::AttachBehaviour(Behaviour* b, unsigned moments, int order) {
  // Filled in before registration, so the scene can read them there.
  b->object_ = this;
  b->moments_ = moments;
  b->order_ = order;
  scene_->RegisterBehaviour(b);
}
