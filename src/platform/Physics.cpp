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
  // Every fixture is a sensor, so the time-of-impact pass never has work; it only walks every body and pair.
  world_->SetContinuousPhysics(false);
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
  if (obj->hasBodyRequest) {
    std::erase(pending_, obj);
    obj->hasBodyRequest = false;
  }
  if (!obj->body) return;
  world_->DestroyBody(obj->body);
  obj->body = nullptr;
  uint32_t i = obj->bodyIndex;
  bodies_[i] = bodies_.back();
  bodies_[i]->bodyIndex = i;
  bodies_.pop_back();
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
  b2MassData md;
  md.mass = obj->rigidbody ? obj->rigidbody->mass_ : 1.f;
  md.center.SetZero();
  md.I = 0;
  body->SetMassData(&md);
  if (auto* rb = obj->rigidbody) {
    body->SetLinearVelocity(b2Vec2(rb->velocity_.x, rb->velocity_.y));
    body->SetLinearDamping(rb->drag);
    if (rb->pendingForce_.x != 0 || rb->pendingForce_.y != 0)
      body->ApplyForceToCenter(b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y), true);
    rb->pendingForce_ = {};
  }
  obj->body = body;
  obj->bodyIndex = static_cast<uint32_t>(bodies_.size());
  obj->bodyTransformDirty = false;
  bodies_.push_back(obj);
}

void PhysicsWorld::Step(float dt) {
  for (auto* obj : pending_) {
    obj->hasBodyRequest = false;
    if (!obj->IsDestroyed()) CreateBody(obj);
  }
  pending_.clear();

  for (auto* obj : bodies_) {
    b2Body* body = obj->body;
    if (!body->IsEnabled()) continue;
    Rigidbody* rb = obj->rigidbody;
    if (rb) {
      body->SetLinearDamping(rb->drag);
      if (!obj->bodyTransformDirty) continue;
    }
    Vec3 p = obj->Position();
    float angle = obj->Rotation() * mathf::Deg2Rad;
    const b2Vec2& bp = body->GetPosition();
    if (bp.x != p.x || bp.y != p.y || body->GetAngle() != angle) body->SetTransform(b2Vec2(p.x, p.y), angle);
    obj->bodyTransformDirty = false;
  }

  contacts_.clear();
  world_->Step(dt, 1, 1);

  for (auto* obj : bodies_) {
    if (!obj->rigidbody || !obj->body->IsEnabled()) continue;
    const b2Vec2& bp = obj->body->GetPosition();
    Vec3 p = obj->Position();
    if (bp.x != p.x || bp.y != p.y) {
      obj->SetPosition({bp.x, bp.y, p.z});
    }
    obj->bodyTransformDirty = false;
  }
}

Vec2 Rigidbody::Velocity() const {
  if (ObjectPtr() && Object().body) {
    b2Vec2 v = Object().body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return velocity_;
}

void Rigidbody::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (ObjectPtr() && Object().body) Object().body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody::AddForce(Vec2 f) {
  if (ObjectPtr() && Object().body) Object().body->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
  else pendingForce_ += f;
}

void Rigidbody::SetMass(float m) {
  mass_ = m;
  if (ObjectPtr() && Object().body) {
    b2MassData md;
    md.mass = m;
    md.center.SetZero();
    md.I = 0;
    Object().body->SetMassData(&md);
  }
}

void Rigidbody::MovePosition(Vec2 p) {
  Vec3 cur = Object().Position();
  Object().SetPosition({p.x, p.y, cur.z});
}

void Rigidbody::MoveRotation(float degrees) { Object().SetRotation(degrees); }
