#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/SceneObject.h"

namespace {
SceneObject* ObjectOf(b2Fixture* f) { return reinterpret_cast<SceneObject*>(f->GetUserData().pointer); }

bool HasBodyInTree(const SceneObject* o) {
  for (; o; o = o->Parent())
    if (o->rigidbody) return true;
  return false;
}
}  // namespace

class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(std::vector<Contact>& out) : out_(out) {}
  void BeginContact(b2Contact* c) override {
    out_.push_back({ObjectOf(c->GetFixtureA()), ObjectOf(c->GetFixtureB())});
  }

 private:
  std::vector<Contact>& out_;
};

// A pair touches only when one side moves by a body, and never within one object tree.
class PhysicsWorld::Filter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    SceneObject* a = ObjectOf(fa);
    SceneObject* b = ObjectOf(fb);
    if (a->Root() == b->Root()) return false;
    return HasBodyInTree(a) || HasBodyInTree(b);
  }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<Listener>(contacts_)),
      filter_(std::make_unique<Filter>()) {
  world_->SetAllowSleeping(false);
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
  for (auto* o : bodies_) o->body = nullptr;
  for (auto* o : pending_) o->hasBodyRequest = false;
}

void PhysicsWorld::RequestBody(SceneObject* obj) {
  if (obj->hasBodyRequest) return;
  obj->hasBodyRequest = true;
  if (obj->body) {
    // Colliders added later are rebuilt on the next step.
    RemoveBody(obj);
    obj->hasBodyRequest = true;
  }
  pending_.push_back(obj);
}

void PhysicsWorld::RemoveBody(SceneObject* obj) {
  // The request stays listed until DropRemovedRequests: erasing it here would walk the list for
  // every object spawned and destroyed between two steps.
  if (obj->hasBodyRequest) {
    obj->hasBodyRequest = false;
    requestsRemoved_ = true;
  }
  if (!obj->body) return;
  world_->DestroyBody(obj->body);
  obj->body = nullptr;
  uint32_t i = obj->bodyIndex;
  bodies_[i] = bodies_.back();
  bodies_[i]->bodyIndex = i;
  bodies_.pop_back();
}

void PhysicsWorld::DropRemovedRequests() {
  if (!requestsRemoved_) return;
  std::erase_if(pending_, [](const SceneObject* o) { return !o->hasBodyRequest; });
  requestsRemoved_ = false;
}

void PhysicsWorld::SetBodyEnabled(SceneObject* obj, bool enabled) {
  if (obj->body) obj->body->SetEnabled(enabled);
}

void PhysicsWorld::CreateBody(SceneObject* obj) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  Vec3 p = obj->Position();
  def.position.Set(p.x, p.y);
  def.angle = obj->Rotation() * mathf::Deg2Rad;
  def.fixedRotation = true;
  def.enabled = obj->ActiveInHierarchy();
  def.userData.pointer = reinterpret_cast<uintptr_t>(obj);
  b2Body* body = world_->CreateBody(&def);
  Vec3 scale = obj->LossyScale();
  float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  for (auto& c : obj->Components()) {
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(obj);
    if (auto* circle = dynamic_cast<CircleCollider*>(c.get())) {
      b2CircleShape shape;
      shape.m_radius = circle->radius * std::max(sx, sy);
      shape.m_p.Set(circle->offset.x * sx, circle->offset.y * sy);
      fd.shape = &shape;
      body->CreateFixture(&fd);
    } else if (auto* box = dynamic_cast<BoxCollider*>(c.get())) {
      b2PolygonShape shape;
      shape.SetAsBox(std::max(0.005f, box->size.x * sx / 2), std::max(0.005f, box->size.y * sy / 2),
                     b2Vec2(box->offset.x * sx, box->offset.y * sy), 0);
      fd.shape = &shape;
      body->CreateFixture(&fd);
    }
  }
  obj->body = body;
  obj->bodyIndex = static_cast<uint32_t>(bodies_.size());
  obj->bodyTransformDirty = false;
  bodies_.push_back(obj);
}

// Box2D only finds the contacts: bodies are moved here (semi-implicit Euler, as Box2D would:
// velocity from force and drag first, then position) and placed with SetTransform, and the world
// is stepped with a zero time step, which updates the contacts and skips its solver. With sensors
// only, the solver had nothing to solve, yet it cost a profiled island per body every step.
void PhysicsWorld::Step(float dt) {
  for (auto* obj : pending_) {
    if (!obj->hasBodyRequest) continue;
    obj->hasBodyRequest = false;
    if (!obj->IsDestroyed()) CreateBody(obj);
  }
  pending_.clear();
  requestsRemoved_ = false;

  // Moves first, then places every body, so that colliders on children of a moving object go
  // with it in the same step whatever the order of the bodies.
  for (auto* obj : bodies_) {
    Rigidbody* rb = obj->rigidbody;
    if (!rb || !obj->body->IsEnabled()) continue;
    const float invMass = rb->mass_ > 0 ? 1 / rb->mass_ : 1.f;
    Vec2 v = rb->velocity_ + rb->pendingForce_ * (dt * invMass);
    v = v * (1.0f / (1.0f + dt * rb->drag));
    rb->velocity_ = v;
    rb->pendingForce_ = {};
    if (v.x != 0 || v.y != 0) {
      Vec3 p = obj->Position();
      obj->SetPosition({p.x + dt * v.x, p.y + dt * v.y, p.z});
    }
  }
  for (auto* obj : bodies_) {
    b2Body* body = obj->body;
    if (!body->IsEnabled()) continue;
    const Vec3 p = obj->Position();
    const float angle = obj->Rotation() * mathf::Deg2Rad;
    const b2Vec2& bp = body->GetPosition();
    if (bp.x != p.x || bp.y != p.y || body->GetAngle() != angle) body->SetTransform(b2Vec2(p.x, p.y), angle);
    obj->bodyTransformDirty = false;
  }

  contacts_.clear();
  world_->Step(0, 1, 1);
}

Vec2 Rigidbody::Velocity() const { return velocity_; }
void Rigidbody::SetVelocity(Vec2 v) { velocity_ = v; }
void Rigidbody::AddForce(Vec2 f) { pendingForce_ += f; }
void Rigidbody::SetMass(float m) { mass_ = m; }

void Rigidbody::MovePosition(Vec2 p) {
  Vec3 cur = Object().Position();
  Object().SetPosition({p.x, p.y, cur.z});
}

void Rigidbody::MoveRotation(float degrees) { Object().SetRotation(degrees); }
