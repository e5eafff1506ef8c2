#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 Turn(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Cell coordinates stay far inside int32 whatever the place; far-out bodies share the edge cells.
constexpr double kMaxCell = 1 << 28;
// The floor of v / cell, clamped (v is finite).
int32_t CellOf(float v, float invCell) {
  const double c = std::clamp(static_cast<double>(v) * invCell, -kMaxCell, kMaxCell);
  const auto i = static_cast<int32_t>(c);
  return i - (c < i);
}
// A body that would sit in more cells than this is tested against every other one instead.
constexpr int64_t kMaxCellsPerBody = 16;

uint32_t CellHash(int32_t cx, int32_t cy) {
  return static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cy) * 19349663u;
}
}  // namespace

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
  for (uint32_t i = 0; i < bodyCount_; ++i) bodies_[i].object->hasBody = false;
  for (auto* o : pending_) o->hasBodyRequest = false;
}

void PhysicsWorld::RequestBody(SceneObject* obj) {
  if (obj->hasBodyRequest) return;
  obj->hasBodyRequest = true;
  if (obj->hasBody) {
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
  if (!obj->hasBody) return;
  obj->hasBody = false;
  uint32_t i = obj->bodyIndex;
  shapeTotal_ -= bodies_[i].shapes.size();
  // The last body takes its place; the freed one stays behind the live ones with its room for shapes.
  if (i + 1 != bodyCount_) {
    std::swap(bodies_[i], bodies_[bodyCount_ - 1]);
    bodies_[i].object->bodyIndex = i;
  }
  --bodyCount_;
}

void PhysicsWorld::DropRemovedRequests() {
  if (!requestsRemoved_) return;
  std::erase_if(pending_, [](const SceneObject* o) { return !o->hasBodyRequest; });
  requestsRemoved_ = false;
}

void PhysicsWorld::SetBodyEnabled(SceneObject* obj, bool enabled) {
  if (!obj->hasBody) return;
  Body& b = bodies_[obj->bodyIndex];
  if (b.enabled == enabled) return;
  b.enabled = enabled;
  if (enabled) b.generation = nextGeneration_++;
}

bool PhysicsWorld::BodyPlacement(const SceneObject* obj, Vec2& position, float& angle) const {
  if (!obj->hasBody) return false;
  const Body& b = bodies_[obj->bodyIndex];
  position = b.position;
  angle = b.angle;
  return true;
}

void PhysicsWorld::ReportNonFinite(const SceneObject& obj) {
  if (reportedNonFinite_) return;
  reportedNonFinite_ = true;
  std::fprintf(stderr, "physics: \"%s\" was given a place that is not a finite number; refused (reported once)\n",
               obj.Name().c_str());
}

void PhysicsWorld::CreateBody(SceneObject* obj) {
  if (bodyCount_ == bodies_.size()) bodies_.emplace_back();
  Body& body = bodies_[bodyCount_];
  body.shapes.clear();
  body.object = obj;
  body.generation = nextGeneration_++;
  body.enabled = obj->ActiveInHierarchy();
  body.position = obj->Position().XY();
  body.angle = obj->Rotation() * mathf::Deg2Rad;
  body.axis = {std::cos(body.angle), std::sin(body.angle)};
  // The shapes keep the scale the object has now.
  Vec3 scale = obj->LossyScale();
  float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  for (auto& c : obj->Components()) {
    if (c->Is<CircleCollider>()) {
      auto* circle = static_cast<const CircleCollider*>(c.get());
      const float r = circle->radius * std::max(sx, sy);
      body.shapes.push_back({true, {circle->offset.x * sx, circle->offset.y * sy}, {r, r}});
    } else if (c->Is<BoxCollider>()) {
      auto* box = static_cast<const BoxCollider*>(c.get());
      body.shapes.push_back({false,
                             {box->offset.x * sx, box->offset.y * sy},
                             {std::max(0.005f, box->size.x * sx / 2), std::max(0.005f, box->size.y * sy / 2)}});
    }
  }
  shapeTotal_ += body.shapes.size();
  obj->hasBody = true;
  obj->bodyIndex = bodyCount_++;
}

// Bodies are moved by semi-implicit Euler (velocity from force and drag first, then position),
// then every enabled body is placed at its object, and the touching pairs are found.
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
  for (uint32_t bi = 0; bi < bodyCount_; ++bi) {
    Body& body = bodies_[bi];
    SceneObject* obj = body.object;
    Rigidbody* rb = obj->rigidbody;
    if (!rb || !body.enabled) continue;
    const float invMass = rb->mass_ > 0 ? 1 / rb->mass_ : 1.f;
    Vec2 v = rb->velocity_ + rb->pendingForce_ * (dt * invMass);
    v = v * (1.0f / (1.0f + dt * rb->drag));
    rb->velocity_ = v;
    rb->pendingForce_ = {};
    if (v.x != 0 || v.y != 0) {
      Vec3 p = obj->Position();
      Vec2 to{p.x + dt * v.x, p.y + dt * v.y};
      if (Finite(to)) {
        obj->SetPosition({to.x, to.y, p.z});
      } else {
        // A velocity or force that is not a number would carry the body off for good: it stops here.
        ReportNonFinite(*obj);
        rb->velocity_ = {};
      }
    }
  }

  Gather();
  FindPairs();

  // A pair begins a contact unless its two bodies, as they are now, touched in the last step: the
  // touching pairs of a step are kept in a hash set by their bodies' generations, and the new ones
  // are those missing from the last step's set.
  uint32_t capacity = 16;
  while (capacity < 2 * pairs_.size()) capacity <<= 1;
  touching_.assign(capacity, PairKey{});
  const uint32_t mask = capacity - 1;
  begun_.clear();
  for (auto [i, j] : pairs_) {
    uint64_t gi = bodies_[entries_[i].body].generation, gj = bodies_[entries_[j].body].generation;
    if (gj < gi) std::swap(gi, gj);
    const PairKey key{gi, gj};
    if (!Holds(lastTouching_, key)) {
      SceneObject* a = bodies_[entries_[i].body].object;
      SceneObject* b = bodies_[entries_[j].body].object;
      NewContact c{a->Serial(), b->Serial(), a, b};
      if (c.serialB < c.serialA) {
        std::swap(c.serialA, c.serialB);
        std::swap(c.a, c.b);
      }
      begun_.push_back(c);
    }
    // Each pair is found once in a step, so it goes in without a look first.
    uint32_t at = key.Hash() & mask;
    while (touching_[at].lo) at = (at + 1) & mask;
    touching_[at] = key;
  }
  std::swap(touching_, lastTouching_);
  std::sort(begun_.begin(), begun_.end(), [](const NewContact& x, const NewContact& y) {
    return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
  });
  contacts_.clear();
  for (const auto& c : begun_) contacts_.push_back({c.a, c.b});
}

// Places the enabled bodies with colliders and notes what the contact rule needs of each: its
// shapes in the world, its box, its tree and whether that tree moves by a body.
void PhysicsWorld::Gather() {
  // At most one entry a body and one placed shape a shape: written in place, trimmed at the end.
  entries_.resize(bodyCount_);
  placed_.resize(shapeTotal_);
  uint32_t n = 0, np = 0;
  stillOnes_ = 0;
  double extentSum = 0;
  for (uint32_t bi = 0; bi < bodyCount_; ++bi) {
    Body& body = bodies_[bi];
    if (!body.enabled) continue;
    SceneObject* obj = body.object;
    const Vec2 p = obj->Position().XY();
    const float angle = obj->Rotation() * mathf::Deg2Rad;
    if (!Finite(p) || !std::isfinite(angle)) {
      // Takes part in nothing until it stands somewhere again.
      ReportNonFinite(*obj);
      continue;
    }
    body.position = p;
    if (angle != body.angle) {
      body.angle = angle;
      body.axis = {std::cos(angle), std::sin(angle)};
    }
    if (body.shapes.empty()) continue;

    Entry& e = entries_[n];
    e.body = bi;
    e.firstShape = np;
    e.shapeCount = static_cast<uint32_t>(body.shapes.size());
    e.minX = e.minY = INFINITY;
    e.maxX = e.maxY = -INFINITY;
    const Vec2 axis = body.axis;
    if (body.shapes.size() == 1 && body.shapes[0].circle) {
      // The usual body: one circle.
      const Shape& s = body.shapes[0];
      const Placed& w = placed_[np++] = Placed{p + Turn(s.offset, axis), s.half, axis, true};
      e.minX = w.center.x - s.half.x;
      e.maxX = w.center.x + s.half.x;
      e.minY = w.center.y - s.half.y;
      e.maxY = w.center.y + s.half.y;
    } else
      for (const Shape& s : body.shapes) {
        const Placed& w = placed_[np++] = Placed{p + Turn(s.offset, axis), s.half, axis, s.circle};
        float ex = s.half.x, ey = s.half.y;
        if (!s.circle) {
          ex = std::fabs(axis.x) * s.half.x + std::fabs(axis.y) * s.half.y;
          ey = std::fabs(axis.y) * s.half.x + std::fabs(axis.x) * s.half.y;
        }
        e.minX = std::min(e.minX, w.center.x - ex);
        e.maxX = std::max(e.maxX, w.center.x + ex);
        e.minY = std::min(e.minY, w.center.y - ey);
        e.maxY = std::max(e.maxY, w.center.y + ey);
      }
    if (!std::isfinite(e.minX) || !std::isfinite(e.maxX) || !std::isfinite(e.minY) || !std::isfinite(e.maxY)) {
      ReportNonFinite(*obj);
      np = e.firstShape;
      continue;
    }
    const SceneObject* root = obj;
    bool moving = obj->rigidbody != nullptr;
    for (; root->Parent(); root = root->Parent()) moving = moving || root->Parent()->rigidbody;
    e.root = root->Slot();
    e.moving = moving;
    stillOnes_ += !moving;
    extentSum += std::max(e.maxX - e.minX, e.maxY - e.minY);
    ++n;
  }
  entries_.resize(n);
  placed_.resize(np);
  // Cells three times the mean collider size: most colliders sit in one to four cells.
  const double mean = entries_.empty() ? 0.5 : extentSum / static_cast<double>(entries_.size());
  cellSize_ = static_cast<float>(std::clamp(3 * mean, 1e-3, 1e6));
  invCell_ = 1 / cellSize_;
}

inline void PhysicsWorld::TestPair(uint32_t i, uint32_t j) {
  const Entry& a = entries_[i];
  const Entry& b = entries_[j];
  if (!a.moving && !b.moving) return;
  if (a.root == b.root) return;
  if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return;
  if (!ShapesTouch(a, b)) return;
  pairs_.push_back({i, j});
}

// Every pair of entries whose cells meet is tested once: in the cell at the lower-left corner of
// the meeting of their cell ranges. Oversized entries are tested against all others.
void PhysicsWorld::FindPairs() {
  pairs_.clear();
  oversize_.clear();
  items_.clear();
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    e.cx0 = CellOf(e.minX, invCell_);
    e.cy0 = CellOf(e.minY, invCell_);
    e.cx1 = CellOf(e.maxX, invCell_);
    e.cy1 = CellOf(e.maxY, invCell_);
    const int64_t cells = (int64_t{e.cx1} - e.cx0 + 1) * (int64_t{e.cy1} - e.cy0 + 1);
    if (cells > kMaxCellsPerBody) {
      oversize_.push_back(i);
      continue;
    }
    for (int32_t cy = e.cy0; cy <= e.cy1; ++cy)
      for (int32_t cx = e.cx0; cx <= e.cx1; ++cx) items_.push_back({cx, cy, i | (e.moving ? kMovingBit : 0), 0});
  }

  // Counting sort of the items by hash bucket, about one bucket per item. Each bucket's start
  // moves on as its items are placed; the runs are found again from the items' buckets.
  uint32_t buckets = 16;
  while (buckets < items_.size()) buckets <<= 1;
  const uint32_t mask = buckets - 1;
  bucketStart_.assign(buckets, 0);
  for (auto& it : items_) {
    it.bucket = CellHash(it.cx, it.cy) & mask;
    ++bucketStart_[it.bucket];
  }
  for (uint32_t b = 0, start = 0; b < buckets; ++b) {
    const uint32_t n = bucketStart_[b];
    bucketStart_[b] = start;
    start += n;
  }
  sorted_.resize(items_.size());
  for (const auto& it : items_) sorted_[bucketStart_[it.bucket]++] = it;

  // Each run of one bucket: its items of the same cell meet. Only pairs with a moving side can
  // touch, so the search starts from those: a crowd of colliders without a body (flames) costs
  // its size once per moving neighbour, not its size squared.
  const uint32_t count = static_cast<uint32_t>(sorted_.size());
  for (uint32_t begin = 0, end; begin < count; begin = end) {
    // Placing the items moved each bucket's start on to its end.
    end = bucketStart_[sorted_[begin].bucket];
    if (end - begin < 2) continue;
    bool stillOnes = false;
    for (uint32_t x = begin; stillOnes_ && x < end && !stillOnes; ++x) stillOnes = !(sorted_[x].entry & kMovingBit);
    for (uint32_t x = begin; x < end; ++x) {
      const CellItem& p = sorted_[x];
      if (!(p.entry & kMovingBit)) continue;
      const uint32_t pi = p.entry & ~kMovingBit;
      const Entry& a = entries_[pi];
      // A moving one meets every later one in the run, and the still ones before it.
      for (uint32_t y = stillOnes ? begin : x + 1; y < end; ++y) {
        const CellItem& q = sorted_[y];
        if (y <= x && (y == x || (q.entry & kMovingBit))) continue;
        if (p.cx != q.cx || p.cy != q.cy) continue;
        const uint32_t qi = q.entry & ~kMovingBit;
        const Entry& c = entries_[qi];
        if (std::max(a.cx0, c.cx0) != p.cx || std::max(a.cy0, c.cy0) != p.cy) continue;
        TestPair(pi, qi);
      }
    }
  }
  for (size_t k = 0; k < oversize_.size(); ++k) {
    const uint32_t o = oversize_[k];
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      if (i == o) continue;
      const int64_t cells = (int64_t{entries_[i].cx1} - entries_[i].cx0 + 1) *
                            (int64_t{entries_[i].cy1} - entries_[i].cy0 + 1);
      // Two oversized entries meet once, from the lower index.
      if (cells > kMaxCellsPerBody && i < o) continue;
      TestPair(o, i);
    }
  }
}

bool PhysicsWorld::Holds(const std::vector<PairKey>& set, PairKey key) {
  if (set.empty()) return false;
  const uint32_t mask = static_cast<uint32_t>(set.size()) - 1;
  for (uint32_t at = key.Hash() & mask; set[at].lo; at = (at + 1) & mask)
    if (set[at].lo == key.lo && set[at].hi == key.hi) return true;
  return false;
}

namespace {
bool CircleBox(Vec2 c, float r, const Vec2& center, const Vec2& half, const Vec2& axis) {
  const Vec2 d = c - center;
  const Vec2 v{-axis.y, axis.x};
  const float lx = std::clamp(Dot(d, axis), -half.x, half.x);
  const float ly = std::clamp(Dot(d, v), -half.y, half.y);
  const Vec2 nearest = center + axis * lx + v * ly;
  const Vec2 gap = c - nearest;
  return Dot(gap, gap) <= r * r;
}

// Separating axes of two rotated boxes: their four edge directions.
bool BoxBox(const Vec2& ca, const Vec2& ha, const Vec2& ua, const Vec2& cb, const Vec2& hb, const Vec2& ub) {
  const Vec2 va{-ua.y, ua.x}, vb{-ub.y, ub.x};
  const Vec2 d = cb - ca;
  for (const Vec2& axis : {ua, va, ub, vb}) {
    const float ra = ha.x * std::fabs(Dot(ua, axis)) + ha.y * std::fabs(Dot(va, axis));
    const float rb = hb.x * std::fabs(Dot(ub, axis)) + hb.y * std::fabs(Dot(vb, axis));
    if (std::fabs(Dot(d, axis)) > ra + rb) return false;
  }
  return true;
}
}  // namespace

bool PhysicsWorld::ShapesTouch(const Entry& a, const Entry& b) const {
  for (uint32_t s = 0; s < a.shapeCount; ++s) {
    const Placed& p = placed_[a.firstShape + s];
    for (uint32_t t = 0; t < b.shapeCount; ++t) {
      const Placed& q = placed_[b.firstShape + t];
      bool touch;
      if (p.circle && q.circle) {
        const Vec2 d = p.center - q.center;
        const float r = p.half.x + q.half.x;
        touch = Dot(d, d) <= r * r;
      } else if (p.circle) {
        touch = CircleBox(p.center, p.half.x, q.center, q.half, q.axis);
      } else if (q.circle) {
        touch = CircleBox(q.center, q.half.x, p.center, p.half, p.axis);
      } else {
        touch = BoxBox(p.center, p.half, p.axis, q.center, q.half, q.axis);
      }
      if (touch) return true;
    }
  }
  return false;
}

void Rigidbody::MovePosition(Vec2 p) {
  if (!Finite(p)) {
    Object().GetScene().Physics().ReportNonFinite(Object());
    return;
  }
  Vec3 cur = Object().Position();
  Object().SetPosition({p.x, p.y, cur.z});
}

void Rigidbody::MoveRotation(float degrees) {
  if (!std::isfinite(degrees)) {
    Object().GetScene().Physics().ReportNonFinite(Object());
    return;
  }
  Object().SetRotation(degrees);
}
