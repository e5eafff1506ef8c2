// 2D trigger physics: a body per moving object, circle and box trigger colliders, and the
// begin-contacts of each step found by a uniform spatial hash and exact shape tests.
//
// Contact rule: two colliders touch when their shapes overlap (edges touching count), they stand
// in different object trees, and at least one of them moves by a Rigidbody (on itself or an
// ancestor). A pair that touches now and did not in the step before begins a contact. A body
// disabled (its object deactivated) or rebuilt (a collider added) starts afresh: its touching
// pairs begin again when it is back.
//
// Order: the begin-contacts of a step are listed by the creation order of the earlier-made object
// of the pair, then of the other one; `a` is the earlier-made object. The order depends on nothing
// else (not on positions, cell sizes or memory), so the same seed and input give the same run.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class SceneObject;

// Moves its object by velocity and forces; without one, a collider's object moves only by its
// transform. Trigger contacts happen only between pairs where at least one side has a body.
class Rigidbody : public Component {
 public:
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void AddForce(Vec2 f) { pendingForce_ += f; }
  float drag = 0;  // linear damping
  float Mass() const { return mass_; }
  void SetMass(float m) { mass_ = m; }
  // A place or angle that is not a finite number is refused (logged once per scene).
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

struct PhysicsContact {
  SceneObject* a;  // made before b
  SceneObject* b;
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
  using Contact = PhysicsContact;
  // Begin-contacts of the last step, in the order stated above.
  std::vector<Contact>& Contacts() { return contacts_; }
  size_t BodyCount() const { return bodyCount_; }

  // Where the physics last placed the object's body (x, y, angle in radians); false without a body.
  bool BodyPlacement(const SceneObject* obj, Vec2& position, float& angle) const;
  // Writes one line the first time a body is refused a place that is not a finite number.
  void ReportNonFinite(const SceneObject& obj);

  // One collider in its body's frame, scaled as the object was when the body was made.
  struct Shape {
    bool circle;
    Vec2 offset;
    Vec2 half;  // circle: radius in x; box: half extents
  };

 private:
  struct Body {
    SceneObject* object = nullptr;
    uint64_t generation = 0;  // new for every body made or enabled
    bool enabled = false;
    Vec2 position{};
    float angle = 0;
    Vec2 axis{1, 0};  // (cos, sin) of the angle, worked out again only when it turns
    std::vector<Shape, pool::Allocator<Shape>> shapes;
  };
  // A shape placed in the world for one step.
  struct Placed {
    Vec2 center;
    Vec2 half;
    Vec2 axis;  // the box's own x axis (cos, sin)
    bool circle;
  };
  // What the broad phase knows of one body in this step.
  struct Entry {
    float minX, minY, maxX, maxY;
    int32_t cx0, cy0, cx1, cy1;
    uint32_t body;
    uint32_t firstShape;
    uint32_t root;  // the slot of the root of its tree: live objects have slots of their own
    uint32_t shapeCount;
    bool moving;  // a Rigidbody on it or an ancestor
  };
  struct CellItem {
    int32_t cx, cy;
    uint32_t entry;  // with kMovingBit set where the entry moves
    uint32_t bucket;
  };
  static constexpr uint32_t kMovingBit = 1u << 31;
  // Two bodies that touch in a step, by their generations (lower first; generations start at 1,
  // so a zero marks a free place in the set).
  struct PairKey {
    uint64_t lo = 0, hi = 0;
    uint32_t Hash() const {
      return static_cast<uint32_t>((lo * 0x9E3779B97F4A7C15ull ^ hi * 0xC2B2AE3D27D4EB4Full) >> 32);
    }
  };
  static bool Holds(const std::vector<PairKey>& set, PairKey key);

  void CreateBody(SceneObject* obj);
  void Gather();
  void FindPairs();
  inline void TestPair(uint32_t i, uint32_t j);
  bool ShapesTouch(const Entry& a, const Entry& b) const;

  std::vector<SceneObject*> pending_;
  bool requestsRemoved_ = false;
  std::vector<Body> bodies_;  // the live ones first; the rest are kept for their memory
  uint32_t bodyCount_ = 0;
  size_t shapeTotal_ = 0;  // of the live bodies
  std::vector<Contact> contacts_;
  uint64_t nextGeneration_ = 1;
  bool reportedNonFinite_ = false;

  // Scratch of one step, kept to reuse its memory.
  std::vector<Entry> entries_;
  std::vector<Placed> placed_;
  std::vector<uint32_t> oversize_;
  std::vector<CellItem> items_, sorted_;
  std::vector<uint32_t> bucketStart_;
  std::vector<std::pair<uint32_t, uint32_t>> pairs_;
  struct NewContact {
    uint64_t serialA, serialB;
    SceneObject* a;
    SceneObject* b;
  };
  std::vector<NewContact> begun_;
  // The touching pairs of this step and of the last one: open-addressed sets, at most half full.
  std::vector<PairKey> touching_, lastTouching_;
  uint32_t stillOnes_ = 0;  // entries of the step that do not move
  float cellSize_ = 1;
  float invCell_ = 1;
};
