// 2D physics on Box2D: a body per moving object, trigger colliders, and begin-contacts queued
// during the step and handed to both objects after it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class SceneObject;
class b2World;
class b2Body;

// Moves its object by velocity and forces; without one, a collider's object moves only by its
// transform. Trigger contacts happen only between pairs where at least one side has a body.
class Rigidbody : public Component {
 public:
  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  void AddForce(Vec2 f);
  float drag = 0;  // linear damping
  float Mass() const { return mass_; }
  void SetMass(float m);
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

 private:
  friend class PhysicsWorld;
  Vec2 velocity_{};
  Vec2 pendingForce_{};
  float mass_ = 1;
};

class CircleCollider : public Component {
 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 offset = {}) : radius(radius), offset(offset) {}
  float radius;
  Vec2 offset;
};

class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : size(size), offset(offset) {}
  Vec2 size;
  Vec2 offset;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void RequestBody(SceneObject* obj);
  void RemoveBody(SceneObject* obj);
  // Forgets the requests of objects removed before their body was made; called before they are freed.
  void DropRemovedRequests();
  void SetBodyEnabled(SceneObject* obj, bool enabled);
  // Moves the bodies by their velocities, places every body at its object, and finds the contacts.
  void Step(float dt);
  // Begin-contacts of the last step, in the order Box2D found them.
  struct Contact {
    SceneObject* a;
    SceneObject* b;
  };
  std::vector<Contact>& Contacts() { return contacts_; }
  size_t BodyCount() const { return bodies_.size(); }

 private:
  class Listener;
  class Filter;
  struct PairState;
  void CreateBody(SceneObject* obj);
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<PairState> pairState_;
  std::unique_ptr<Filter> filter_;
  std::vector<SceneObject*> pending_;
  bool requestsRemoved_ = false;
  std::vector<SceneObject*> bodies_;
  std::vector<Contact> contacts_;
};
