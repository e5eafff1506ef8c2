// The base of everything attached to a scene object: behaviours, sprites, colliders, widgets, sounds.
#pragma once

class SceneObject;

class Component {
 public:
  virtual ~Component() = default;
  SceneObject& Object() const { return *object_; }
  SceneObject* ObjectPtr() const { return object_; }
  bool enabled = true;

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
};
