#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace {
SceneObject* ObjectOf(b2Fixture* f) { return reinterpret_cast<SceneObject*>(f->GetUserData().pointer); }
SceneObject* ObjectOf(void* proxy) { return ObjectOf(static_cast<b2FixtureProxy*>(proxy)->fixture); }

// What the contact rule needs of one body's object, refreshed every step.
struct PairInfo {
  SceneObject* root;
  bool active;  // the object or an ancestor has a Rigidbody
  static bool Touch(const PairInfo& a, const PairInfo& b) { return a.root != b.root && (a.active || b.active); }
};

// Gathers the pairs of one moved proxy as Box2D's own pair finding does: never with itself, and a
// pair of two moved proxies only once, from the query of the higher id.
struct PairCollector {
  const b2DynamicTree* tree;
  std::vector<b2Pair>* pairs;
  int32 query;
  bool QueryCallback(int32 id) {
    if (id == query) return true;
    if (tree->WasMoved(id) && id > query) return true;
    pairs->push_back({std::min(id, query), std::max(id, query)});
    return true;
  }
};

// The query of a proxy that touches only proxies with a body in their tree: it skips the subtrees
// holding none of them, and so finds the same pairs, in the same order, that a full query would
// have kept after filtering.
struct ActiveLeafQuery {
  PairCollector collect;
  const std::vector<uint8_t>* subtreeHasActive;
};

// Box2D's pair finding with the rule applied in the tree: the same queries in the same order as
// its own, except that a proxy without a body in its tree looks only among those with one.
struct PairPass {
  b2ContactManager* manager;
  std::vector<PairInfo> info;  // by body index
  std::vector<b2Pair> pairs;
  std::vector<uint8_t> subtreeHasActive;  // by tree node
  const PairInfo& InfoOf(void* proxy) const { return info[ObjectOf(proxy)->bodyIndex]; }
};

// Fills the subtree marks of ActiveLeafQuery for the tree as it stands.
struct MarkActiveSubtrees {
  PairPass* pass;
};
}  // namespace

struct PhysicsWorld::PairState : PairPass {};

// Specialised for the types above, these members of Box2D 2.4's tree and broad-phase read their
// private parts: the nodes, and the proxies moved since the last search.
template <>
inline void b2DynamicTree::Query<ActiveLeafQuery>(ActiveLeafQuery* q, const b2AABB& aabb) const {
  const std::vector<uint8_t>& marks = *q->subtreeHasActive;
  b2GrowableStack<int32, 256> stack;
  stack.Push(m_root);
  while (stack.GetCount() > 0) {
    int32 nodeId = stack.Pop();
    if (nodeId == b2_nullNode || !marks[static_cast<size_t>(nodeId)]) continue;
    const b2TreeNode* node = m_nodes + nodeId;
    if (b2TestOverlap(node->aabb, aabb)) {
      if (node->IsLeaf()) {
        q->collect.QueryCallback(nodeId);
      } else {
        stack.Push(node->child1);
        stack.Push(node->child2);
      }
    }
  }
}

// The box is not used: every node is marked, from each active leaf up to the root.
template <>
inline void b2DynamicTree::Query<MarkActiveSubtrees>(MarkActiveSubtrees* job, const b2AABB&) const {
  std::vector<uint8_t>& marks = job->pass->subtreeHasActive;
  marks.assign(static_cast<size_t>(m_nodeCapacity), 0);
  for (int32 id = 0; id < m_nodeCapacity; ++id) {
    const b2TreeNode& n = m_nodes[id];
    if (n.height != 0 || !job->pass->InfoOf(n.userData).active) continue;  // free nodes have height -1
    for (int32 up = id; up != b2_nullNode && !marks[static_cast<size_t>(up)]; up = m_nodes[up].parent)
      marks[static_cast<size_t>(up)] = 1;
  }
}

template <>
inline void b2BroadPhase::UpdatePairs<PairPass>(PairPass* pass) {
  pass->pairs.clear();
  bool marked = false;
  for (int32 i = 0; i < m_moveCount; ++i) {
    const int32 id = m_moveBuffer[i];
    if (id == e_nullProxy) continue;
    const b2AABB& fat = m_tree.GetFatAABB(id);
    PairCollector collect{&m_tree, &pass->pairs, id};
    if (pass->InfoOf(m_tree.GetUserData(id)).active) {
      m_tree.Query(&collect, fat);
    } else {
      if (!marked) {
        MarkActiveSubtrees marking{pass};
        m_tree.Query(&marking, b2AABB{});
        marked = true;
      }
      ActiveLeafQuery q{collect, &pass->subtreeHasActive};
      m_tree.Query(&q, fat);
    }
  }
  // No pair here is of two bodyless colliders; the filter turns away pairs within one tree.
  for (const b2Pair& p : pass->pairs)
    pass->manager->AddPair(m_tree.GetUserData(p.proxyIdA), m_tree.GetUserData(p.proxyIdB));
  for (int32 i = 0; i < m_moveCount; ++i)
    if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
  m_moveCount = 0;
}

class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(std::vector<Contact>& out) : out_(out) {}
  void BeginContact(b2Contact* c) override {
    out_.push_back({ObjectOf(c->GetFixtureA()), ObjectOf(c->GetFixtureB())});
  }

 private:
  std::vector<Contact>& out_;
};

// A pair touches only when one side moves by a body, and never within one object tree. The pairs
// are found by PairPass, which applies the rule itself; this filter stands for any pair Box2D would
// find on its own.
class PhysicsWorld::Filter : public b2ContactFilter {
 public:
  explicit Filter(const PairPass& pass) : pass_(pass) {}
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    return PairInfo::Touch(pass_.info[ObjectOf(fa)->bodyIndex], pass_.info[ObjectOf(fb)->bodyIndex]);
  }

 private:
  const PairPass& pass_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<Listener>(contacts_)),
      pairState_(std::make_unique<PairState>()),
      filter_(std::make_unique<Filter>(*pairState_)) {
  world_->SetAllowSleeping(false);
  // Bodies never carry Box2D forces: velocities are integrated here.
  world_->SetAutoClearForces(false);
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
  // Places every body and notes the contact rule's inputs as they stand for this step (nothing
  // changes the object trees inside it).
  PairPass& pass = *pairState_;
  pass.info.resize(bodies_.size());
  bool anyBodyless = false;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    SceneObject* obj = bodies_[i];
    SceneObject* root = obj;
    bool active = obj->rigidbody != nullptr;
    for (; root->Parent(); root = root->Parent()) active = active || root->Parent()->rigidbody;
    pass.info[i] = {root, active};
    anyBodyless = anyBodyless || !active;

    b2Body* body = obj->body;
    if (!body->IsEnabled()) continue;
    const Vec3 p = obj->Position();
    const float angle = obj->Rotation() * mathf::Deg2Rad;
    const b2Vec2& bp = body->GetPosition();
    if (bp.x != p.x || bp.y != p.y || body->GetAngle() != angle) body->SetTransform(b2Vec2(p.x, p.y), angle);
    }

  // With bodyless colliders about, new pairs are found here rather than at the start of Box2D's
  // step, which then finds none; without, Box2D's own search is the same and a little quicker.
  if (anyBodyless) {
    pass.manager = const_cast<b2ContactManager*>(&world_->GetContactManager());
    pass.manager->m_broadPhase.UpdatePairs(&pass);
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
