// A scene object: name, tag, active flag, a transform in a parent/child tree, and its components.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Tags.h"

class Scene;
class Behaviour;
class Rigidbody;
class Widget;

class SceneObject {
 public:
  ARENA_POOLED
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_.Name(); }
  void SetTag(TagId tag);
  bool CompareTag(TagId tag) const { return tag_ == tag; }
  // By name, for tools and tests: the name is looked up among the declared tags (TagId::Named).
  void SetTag(std::string_view tag) { SetTag(TagId::Named(tag)); }
  bool CompareTag(std::string_view tag) const { return tag_ == TagId::Named(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destroy() was called and the object goes away at the end of this frame.
  bool IsDestroyed() const { return destroyRequested_; }

  // Transform. Positions and scale are local to the parent; rotations are degrees about z.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 Position() const { return parent_ ? ParentedPosition() : localPosition_; }
  void SetPosition(Vec3 p) {
    if (parent_) SetParentedPosition(p);
    else localPosition_ = p;
  }
  float Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }
  void SetRotation(float degrees) { localRotation_ = parent_ ? degrees - parent_->Rotation() : degrees; }
  Vec3 LossyScale() const;
  // Moves along the object's own axes (rotated by its world rotation).
  void Translate(Vec3 delta);
  // The object's +x axis in the world.
  Vec3 Right() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  const std::vector<SceneObject*>& Children() const { return children_; }
  // A direct child by name; "a/b" walks down. FindChild throws std::logic_error naming this object
  // and the path when there is none; TryFindChild answers null, for a child that may be missing.
  SceneObject* FindChild(const std::string& path) const;
  SceneObject* TryFindChild(const std::string& path) const;
  SceneObject* Root();

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->Is<T>()) return static_cast<T*>(c.get());
    return nullptr;
  }
  // On this object or any of its descendants, depth first; includes inactive ones if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_) {
      if (!includeInactive && !ch->activeSelf_) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& c : components_)
      if (c->Is<T>()) out.push_back(static_cast<T*>(c.get()));
    for (auto* ch : children_)
      if (includeInactive || ch->activeSelf_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  using ComponentList = std::vector<std::unique_ptr<Component>, pool::Allocator<std::unique_ptr<Component>>>;
  const ComponentList& Components() const { return components_; }

  Scene& GetScene() const { return *scene_; }
  uint64_t Serial() const { return serial_; }
  uint32_t Slot() const { return slot_; }  // its place in the scene, reused once it is freed

  // Physics link, kept by the scene's physics world.
  Rigidbody* rigidbody = nullptr;
  Widget* widget = nullptr;  // its first Widget, for the layer lookups of drawing and taps
  uint32_t bodyIndex = 0;
  bool hasBody = false;
  bool hasBodyRequest = false;

 private:
  friend class Scene;
  SceneObject(Scene* scene, std::string name, uint64_t serial);
  void AttachComponent(Component* c);
  void AttachBehaviour(Behaviour* b, unsigned moments, int order);
  void RecomputeActive(bool parentActive);
  Vec3 ParentedPosition() const;
  void SetParentedPosition(Vec3 p);

  Scene* scene_;
  std::string name_;
  TagId tag_;
  uint64_t serial_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool awakeDone_ = false;
  bool keep_ = false;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  ComponentList components_;
  uint32_t slot_ = 0;
};

#include "platform/Behaviour.h"

[[noreturn]] void MissingComponent(const SceneObject& obj, const char* what);

// The component `T` of `obj`; throws std::logic_error naming the object and `what` (the type's
// name) when it has none, as a lookup by name does for a missing object.
template <class T>
T* RequiredComponent(SceneObject* obj, const char* what) {
  if (T* t = obj->GetComponent<T>()) return t;
  MissingComponent(*obj, what);
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  raw->type_ = &ComponentType::Of<T>();
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(owned));
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    AttachBehaviour(raw, MomentsOf<T>(), ExecutionOrderOf<T>());
  } else {
    AttachComponent(raw);
  }
  return raw;
}
