// The base of everything attached to a scene object: behaviours, sprites, colliders, widgets, sounds.
#pragma once
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Pool.h"

class SceneObject;

// The run-time type of a component, made once per component class. `Is<T>()` asks it: a
// component of exactly T answers at once; any other question is answered by one cast the first
// time it is asked of the class, and remembered, so no lookup on a frame's path casts.
class ComponentType {
 public:
  explicit ComponentType(const void* key) : key_(key) {}
  const void* Key() const { return key_; }
  // The remembered answer to "is it a `key`?": 1 yes, 0 no, -1 not asked yet.
  int Known(const void* key) const {
    for (auto& [k, yes] : answers_)
      if (k == key) return yes ? 1 : 0;
    return -1;
  }
  void Remember(const void* key, bool yes) const { answers_.emplace_back(key, yes); }

  template <class T>
  static const void* KeyOf() {
    static const char key = 0;
    return &key;
  }
  template <class T>
  static const ComponentType& Of() {
    static const ComponentType type(KeyOf<T>());
    return type;
  }

 private:
  const void* key_;
  mutable std::vector<std::pair<const void*, bool>> answers_;
};

class Component {
 public:
  ARENA_POOLED
  virtual ~Component() = default;
  SceneObject& Object() const { return *object_; }
  SceneObject* ObjectPtr() const { return object_; }
  bool enabled = true;

  template <class T>
  bool Is() const {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      const void* key = ComponentType::KeyOf<T>();
      if (!type_) return dynamic_cast<const T*>(this) != nullptr;
      if (type_->Key() == key) return true;
      int known = type_->Known(key);
      if (known >= 0) return known == 1;
      const bool yes = dynamic_cast<const T*>(this) != nullptr;
      type_->Remember(key, yes);
      return yes;
    }
  }
  template <class T>
  T* As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* As() const {
    return Is<T>() ? static_cast<const T*>(this) : nullptr;
  }

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;  // set when it is added to an object
};
