// Trigger contacts (when they arrive, to whom, which pairs touch at all), and bodies kept in step
// with transforms whichever side moves them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "engine_fixture.h"
#include "engine_probe.h"
#include "platform/Physics.h"

namespace {

SceneObject* Collider(Scene& s, const std::string& name, Vec3 at, float radius, bool withBody) {
  SceneObject* o = s.CreateObject(name);
  o->SetPosition(at);
  if (withBody) o->AddComponent<Rigidbody>();
  o->AddComponent<CircleCollider>(radius);
  return o;
}

TEST_F(EngineTest, ContactReachesBothSidesOnceAfterTheStepWithTheOtherObject) {
  SceneObject* s = Collider(scene(), "s", {0, 0}, 0.2f, true);
  s->AddComponent<Probe>("s");
  SceneObject* e = Collider(scene(), "e", {0.1f, 0}, 0.3f, false);
  e->AddComponent<Probe>("e");
  EventLog().clear();
  Frames(1);
  // Both per-step routines run before the step; the queued contact follows it, before the frame's Update.
  const std::vector<std::string> frame1 = {"s.Start", "e.Start",  "s.FixedUpdate", "e.FixedUpdate", "*",
                                           "*",       "s.Update", "e.Update",      "s.LateUpdate",  "e.LateUpdate"};
  ASSERT_EQ(EventLog().size(), frame1.size());
  std::vector<std::string> contacts = {EventLog()[4], EventLog()[5]};
  std::sort(contacts.begin(), contacts.end());
  EXPECT_EQ(contacts, (std::vector<std::string>{"e.Trigger:s", "s.Trigger:e"}));
  for (size_t i = 0; i < frame1.size(); ++i) {
    if (frame1[i] != "*") {
      EXPECT_EQ(EventLog()[i], frame1[i]) << i;
    }
  }
  Frames(20);  // still overlapping: no second begin
  EXPECT_EQ(Only("s.Trigger").size(), 1u);
  EXPECT_EQ(Only("e.Trigger").size(), 1u);
}

// A body switched off and on again between two steps starts afresh: its touching pairs begin
// again in the next step, whichever of the two objects of the pair was made first.
class Reenabled : public EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Reenabled, ABodySwitchedOffAndOnBetweenStepsBeginsItsContactsAgain) {
  SceneObject* first = Collider(scene(), "first", {0, 0}, 0.3f, true);
  first->AddComponent<Probe>("first");
  SceneObject* second = Collider(scene(), "second", {0.2f, 0}, 0.3f, true);
  second->AddComponent<Probe>("second");
  Frames(2);
  ASSERT_EQ(Only("first.Trigger").size(), 1u);
  SceneObject* toggled = GetParam() ? first : second;
  toggled->SetActive(false);
  toggled->SetActive(true);
  Frames(1);
  EXPECT_EQ(Only("first.Trigger").size(), 2u);
  EXPECT_EQ(Only("second.Trigger").size(), 2u);
  Frames(3);  // still touching: nothing more
  EXPECT_EQ(Only("first.Trigger").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Physics, Reenabled, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EarlierMade" : "LaterMade"; });

// Scores a kill when a shot touches it (once, however many shots), and goes away.
class Target : public Behaviour {
 public:
  void OnTriggerEnter(SceneObject& other) override {
    if (!other.CompareTag("Bullet")) return;
    ++touches;
    if (Object().IsDestroyed()) return;
    ++kills;
    Destroy(&Object());
  }
  static inline int kills = 0, touches = 0;
};

// Counts the enemies it touches; an ordinary shot goes away at the first.
class Shot : public Behaviour {
 public:
  explicit Shot(bool piercing) : piercing(piercing) {}
  void OnTriggerEnter(SceneObject& other) override {
    if (!other.CompareTag("RealEnemy")) return;
    ++hits;
    if (!piercing) Destroy(&Object());
  }
  static inline int hits = 0;
  bool piercing;
};

struct KillCase {
  const char* name;
  std::vector<float> shotXs;   // shots start here on y = 0
  float shotSpeed;             // along +x
  std::vector<float> enemyXs;  // enemies stand here on y = 0
  bool piercing;
  bool firstEnemyInactive;
  double frameSeconds;  // the whole case runs in one frame of this length
  int kills, hits;
  size_t shotsLeft;
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class DestroyedThisFrame : public EngineTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(DestroyedThisFrame, ObjectsKeepTheirContactsToTheEndOfTheFrameAndInactiveOnesGetNone) {
  const KillCase c = GetParam();
  Target::kills = Target::touches = 0;
  Shot::hits = 0;
  std::vector<SceneObject*> enemies;
  for (float x : c.enemyXs) {
    SceneObject* e = Collider(scene(), "enemy", {x, 0}, 0.3f, false);
    e->SetTag("RealEnemy");
    e->AddComponent<Target>();
    enemies.push_back(e);
  }
  if (c.firstEnemyInactive) enemies[0]->SetActive(false);
  for (float x : c.shotXs) {
    SceneObject* s = Collider(scene(), "shot", {x, 0}, 0.2f, true);
    s->SetTag("Bullet");
    s->GetComponent<Rigidbody>()->SetVelocity({c.shotSpeed, 0});
    s->AddComponent<Shot>(c.piercing);
  }
  engine.Frame(c.frameSeconds);
  EXPECT_EQ(Target::kills, c.kills);
  EXPECT_EQ(Target::touches, c.hits);
  EXPECT_EQ(Shot::hits, c.hits);
  EXPECT_EQ(scene().CountWithTag("Bullet"), c.shotsLeft);
  EXPECT_EQ(scene().CountWithTag("RealEnemy"), c.enemyXs.size() - c.kills - (c.firstEnemyInactive ? 1 : 0));
}

// A shot at 50 units/s crosses 1 unit per step: from -1 it reaches x = 0 in the first step of a
// frame and x = 1 in the second. A shot destroyed at its first hit still meets the second enemy in
// the same step and in the later steps of the frame; the target pays its kill once.
INSTANTIATE_TEST_SUITE_P(
    Table, DestroyedThisFrame,
    ::testing::Values(KillCase{"one_shot_two_enemies_same_step", {0}, 0, {0, 0.2f}, false, false, 0.02, 2, 2, 0},
                      KillCase{"piercing_shot_kills_both", {0}, 0, {0, 0.2f}, true, false, 0.02, 2, 2, 1},
                      KillCase{"two_shots_one_enemy_same_step", {0, 0.1f}, 0, {0}, false, false, 0.02, 1, 2, 0},
                      KillCase{"one_shot_two_enemies_later_step", {-1}, 50, {0, 1}, false, false, 0.06, 2, 2, 0},
                      KillCase{"piercing_later_step", {-1}, 50, {0, 1}, true, false, 0.06, 2, 2, 1},
                      KillCase{"two_shots_one_enemy_later_step", {0, -1}, 50, {0}, false, false, 0.06, 1, 1, 1},
                      KillCase{"inactive_enemy_is_not_there", {0}, 0, {0}, false, true, 0.02, 0, 0, 1},
                      KillCase{"inactive_enemy_then_the_next", {-1}, 50, {0, 1}, false, true, 0.06, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes every contact pair, by name, as "receiver<-other".
class PairLog : public Behaviour {
 public:
  void OnTriggerEnter(SceneObject& other) override { Note(Object().Name() + "<-" + other.Name()); }
};

struct FilterCase {
  const char* name;
  std::function<void(Scene&)> build;
  std::vector<std::string> contacts;  // sorted
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class ContactFilter : public EngineTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ContactFilter, PairsTouchOnlyWithABodyOnOneSideAndNeverWithinOneTree) {
  GetParam().build(scene());
  for (auto* o : scene().AllObjects()) o->AddComponent<PairLog>();
  EventLog().clear();
  Frames(3);
  std::vector<std::string> got = EventLog();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, GetParam().contacts);
}

SceneObject* Child(Scene& s, SceneObject* parent, const std::string& name, Vec3 local, float radius) {
  SceneObject* o = s.CreateObject(name, parent);
  o->SetLocalPosition(local);
  o->AddComponent<CircleCollider>(radius);
  return o;
}

INSTANTIATE_TEST_SUITE_P(Table, ContactFilter,
                         ::testing::Values(FilterCase{"body_and_plain_collider",
                                                      [](Scene& s) {
                                                        Collider(s, "a", {0, 0}, 0.5f, true);
                                                        Collider(s, "b", {0.5f, 0}, 0.5f, false);
                                                      },
                                                      {"a<-b", "b<-a"}},
                                           FilterCase{"two_bodies",
                                                      [](Scene& s) {
                                                        Collider(s, "a", {0, 0}, 0.5f, true);
                                                        Collider(s, "b", {0, 0.5f}, 0.5f, true);
                                                      },
                                                      {"a<-b", "b<-a"}},
                                           FilterCase{"two_plain_colliders",
                                                      [](Scene& s) {
                                                        Collider(s, "a", {0, 0}, 0.5f, false);
                                                        Collider(s, "b", {0.5f, 0}, 0.5f, false);
                                                      },
                                                      {}},
                                           FilterCase{"apart",
                                                      [](Scene& s) {
                                                        Collider(s, "a", {0, 0}, 0.5f, true);
                                                        Collider(s, "b", {1.2f, 0}, 0.5f, false);
                                                      },
                                                      {}},
                                           FilterCase{"box_and_circle",
                                                      [](Scene& s) {
                                                        Collider(s, "a", {0, 0}, 0.3f, true);
                                                        SceneObject* b = s.CreateObject("b");
                                                        b->SetPosition({0, 0.9f});
                                                        b->AddComponent<BoxCollider>(Vec2{4, 1.5f});
                                                      },
                                                      {"a<-b", "b<-a"}},
                                           FilterCase{"body_without_collider",
                                                      [](Scene& s) {
                                                        s.CreateObject("a")->AddComponent<Rigidbody>();
                                                        Collider(s, "b", {0, 0}, 0.5f, false);
                                                      },
                                                      {}},
                                           FilterCase{"parent_and_its_child",
                                                      [](Scene& s) {
                                                        SceneObject* a = Collider(s, "a", {0, 0}, 0.5f, true);
                                                        Child(s, a, "c", {0.2f, 0}, 0.5f);
                                                      },
                                                      {}},
                                           FilterCase{"child_of_a_body_and_a_plain_collider",
                                                      [](Scene& s) {
                                                        SceneObject* a = Collider(s, "a", {0, 0}, 0.2f, true);
                                                        Child(s, a, "c", {2, 0}, 0.2f);
                                                        Collider(s, "b", {2.2f, 0}, 0.2f, false);
                                                      },
                                                      {"b<-c", "c<-b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Body position of an object, read from the physics side.
Vec2 BodyAt(SceneObject* o) {
  Vec2 p;
  float angle;
  EXPECT_TRUE(o->GetScene().Physics().BodyPlacement(o, p, angle));
  return p;
}
float BodyAngle(SceneObject* o) {
  Vec2 p;
  float angle = 0;
  EXPECT_TRUE(o->GetScene().Physics().BodyPlacement(o, p, angle));
  return angle;
}

TEST_F(EngineTest, ObjectsMovedByPhysicsOrByTheirTransformStayInStepWithTheirBodies) {
  SceneObject* ship = Collider(scene(), "ship", {0, 0}, 0.25f, true);
  auto* rb = ship->GetComponent<Rigidbody>();
  rb->SetVelocity({3, -1});
  SceneObject* wall = Collider(scene(), "wall", {20, 20}, 0.25f, false);
  ship->AddComponent<PairLog>();
  Frames(50);  // one second of physics
  EXPECT_NEAR(ship->Position().x, 3, 1e-3);
  EXPECT_NEAR(ship->Position().y, -1, 1e-3);
  ASSERT_TRUE(ship->hasBody);
  EXPECT_EQ(BodyAt(ship), ship->Position().XY());

  // The game teleports the moving ship: the body goes on from there at the same velocity.
  ship->SetPosition({10, 10});
  Frames(1);
  EXPECT_NEAR(ship->Position().x, 10.06f, 1e-4);
  EXPECT_NEAR(ship->Position().y, 9.98f, 1e-4);
  EXPECT_EQ(rb->Velocity(), (Vec2{3, -1}));

  // A collider moved by its transform meets the ship in the very next step, and again after
  // leaving and coming back.
  rb->SetVelocity({0, 0});
  EventLog().clear();
  for (int round = 0; round < 2; ++round) {
    wall->SetPosition(ship->Position());
    Frames(1);
    EXPECT_EQ(EventLog().size(), static_cast<size_t>(round + 1)) << round;
    wall->SetPosition({20, 20});
    Frames(1);
  }
  EXPECT_EQ(BodyAt(wall), (Vec2{20, 20}));

  // MovePosition puts the body there too.
  rb->MovePosition({-4, 2});
  Frames(1);
  EXPECT_EQ(ship->Position().XY(), (Vec2{-4, 2}));
  EXPECT_EQ(BodyAt(ship), (Vec2{-4, 2}));
}

TEST_F(EngineTest, RotationTurnsTheCollidersOfABody) {
  // A box sticking out along the ship's +x; the target sits straight above the ship.
  SceneObject* ship = scene().CreateObject("ship");
  auto* rb = ship->AddComponent<Rigidbody>();
  ship->AddComponent<BoxCollider>(Vec2{0.2f, 0.2f}, Vec2{2, 0});
  ship->AddComponent<PairLog>();
  Collider(scene(), "target", {0, 2}, 0.2f, false);
  Frames(2);
  EXPECT_TRUE(EventLog().empty());
  rb->MoveRotation(90);
  Frames(1);
  EXPECT_EQ(EventLog(), std::vector<std::string>{"ship<-target"});
  EXPECT_NEAR(BodyAngle(ship), 90 * mathf::Deg2Rad, 1e-6);
  EXPECT_EQ(ship->Rotation(), 90);
  // Turning by the transform works the same way.
  ship->SetRotation(0);
  Frames(1);
  ship->SetRotation(90);
  Frames(1);
  EXPECT_EQ(EventLog().size(), 2u);
}

// Pushes with a steady force every physics step.
class Thruster : public Behaviour {
 public:
  explicit Thruster(Vec2 force) : force(force) {}
  void FixedUpdate() override { Object().GetComponent<Rigidbody>()->AddForce(force); }
  Vec2 force;
};

struct MotionCase {
  const char* name;
  Vec2 velocity;
  float force, mass, drag;
  int steps;
  float expectedSpeed, expectedX;
};
void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class BodyMotion : public EngineTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(BodyMotion, VelocityForceMassAndDragSetBeforeTheFirstStep) {
  const MotionCase c = GetParam();
  SceneObject* o = scene().CreateObject("o");
  auto* rb = o->AddComponent<Rigidbody>();
  rb->SetVelocity(c.velocity);
  rb->SetMass(c.mass);
  rb->drag = c.drag;
  if (c.force != 0) o->AddComponent<Thruster>(Vec2{c.force, 0});
  Frames(c.steps);
  EXPECT_NEAR(rb->Velocity().x, c.expectedSpeed, 1e-3);
  EXPECT_NEAR(rb->Velocity().y, 0, 1e-6);
  EXPECT_NEAR(o->Position().x, c.expectedX, 1e-3);
  EXPECT_NEAR(rb->Mass(), c.mass, 1e-6);
}

// Steps of h = 0.02 s: velocity first, then position (v_k = v_{k-1} + h F/m, then / (1 + h drag)).
INSTANTIATE_TEST_SUITE_P(Table, BodyMotion,
                         ::testing::Values(MotionCase{"coasting", {2, 0}, 0, 1, 0, 50, 2, 2},
                                           // F/m = 2: v_k = 0.04 k; x = 0.02 * 0.04 * (50 * 51 / 2)
                                           MotionCase{"force_over_mass", {0, 0}, 4, 2, 0, 50, 2, 1.02f},
                                           MotionCase{"heavier_is_slower", {0, 0}, 4, 8, 0, 50, 0.5f, 0.255f},
                                           // v_k = 10 / 1.1^k; x = 0.02 * sum
                                           MotionCase{"drag", {10, 0}, 0, 1, 5, 10, 3.85543f, 1.22891f},
                                           // 3 units a step: nothing caps how far a body goes in one step
                                           MotionCase{"fast", {150, 0}, 0, 1, 0, 10, 150, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, BodySettingsChangedAfterItExistsTakeEffect) {
  SceneObject* o = scene().CreateObject("o");
  auto* rb = o->AddComponent<Rigidbody>();
  o->AddComponent<Thruster>(Vec2{0, 2});
  Frames(5);
  ASSERT_TRUE(o->hasBody);
  rb->SetVelocity({1, 0});
  rb->SetMass(4);
  Frames(50);  // a steady 2 units of force on 4 of mass for one second
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
  EXPECT_NEAR(rb->Velocity().y, 0.5f, 1e-3);
  // A collider added later rebuilds the body; the motion goes on.
  o->AddComponent<CircleCollider>(0.3f);
  Frames(1);
  EXPECT_TRUE(o->hasBody);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
  EXPECT_NEAR(rb->Velocity().y, 0.51f, 1e-3);
  rb->drag = 1e6f;  // all but stopped in one step
  Frames(1);
  EXPECT_LT(rb->Velocity().Magnitude(), 1e-3);
}

TEST_F(EngineTest, ChildCollidersMoveWithTheirMovingParentInTheSameStep) {
  // The child's collider gets its body before the parent's, so the parent is not first in line.
  SceneObject* ship = scene().CreateObject("ship");
  SceneObject* shield = Child(scene(), ship, "shield", {1, 0}, 0.3f);
  auto* rb = ship->AddComponent<Rigidbody>();
  ship->AddComponent<CircleCollider>(0.2f);
  rb->SetVelocity({30, 0});
  SceneObject* mine = Collider(scene(), "mine", {1.6f, 0}, 0.05f, false);
  mine->AddComponent<PairLog>();
  for (int i = 1; i <= 3; ++i) {
    Frames(1);
    ASSERT_TRUE(shield->hasBody);
    EXPECT_EQ(BodyAt(shield), shield->Position().XY()) << "step " << i;
    EXPECT_NEAR(shield->Position().x, 1 + 0.6f * i, 1e-4);
    // The shield reaches the mine in the first step, where its transform is.
    if (i == 1) {
      EXPECT_EQ(EventLog(), std::vector<std::string>{"mine<-shield"});
    }
  }
}

// The contact rule applied the slow way: every collider of every live object against every other,
// with shape tests of its own (in double), and the begin-contacts of a step in creation order. A
// pair closer to the edge of touching than rounding can tell is left to the engine: either answer
// is taken for it, and it counts as either until it is clearly in or out again.
class BruteForce {
 public:
  struct World {
    bool circle;
    double cx, cy, hx, hy, angle;  // circle: radius in hx
  };
  static std::vector<World> ShapesOf(SceneObject* o) {
    std::vector<World> out;
    const Vec3 s = o->LossyScale();
    const double sx = std::fabs(s.x), sy = std::fabs(s.y);
    const double a = o->Rotation() * 3.14159265358979323846 / 180;
    const Vec3 p = o->Position();
    auto place = [&](Vec2 off, bool circle, double hx, double hy) {
      const double lx = off.x * sx, ly = off.y * sy;
      out.push_back(
          {circle, p.x + lx * std::cos(a) - ly * std::sin(a), p.y + lx * std::sin(a) + ly * std::cos(a), hx, hy, a});
    };
    for (auto& c : o->Components()) {
      if (auto* circle = dynamic_cast<CircleCollider*>(c.get())) {
        const double r = circle->radius * std::max(sx, sy);
        place(circle->offset, true, r, r);
      } else if (auto* box = dynamic_cast<BoxCollider*>(c.get())) {
        place(box->offset, false, std::max(0.005, box->size.x * sx / 2), std::max(0.005, box->size.y * sy / 2));
      }
    }
    return out;
  }
  // How deep two shapes overlap (negative: how far apart), exact for circles, by separating axes
  // for boxes (the sign is what counts).
  static double Depth(const World& p, const World& q) {
    if (p.circle && q.circle) return p.hx + q.hx - std::hypot(p.cx - q.cx, p.cy - q.cy);
    if (!p.circle && q.circle) return Depth(q, p);
    if (p.circle) {
      const double dx = p.cx - q.cx, dy = p.cy - q.cy;
      const double lx = std::fabs(dx * std::cos(q.angle) + dy * std::sin(q.angle));
      const double ly = std::fabs(-dx * std::sin(q.angle) + dy * std::cos(q.angle));
      if (lx <= q.hx && ly <= q.hy) return p.hx + std::min(q.hx - lx, q.hy - ly);
      return p.hx - std::hypot(std::max(lx - q.hx, 0.0), std::max(ly - q.hy, 0.0));
    }
    double depth = INFINITY;
    for (const World* box : {&p, &q}) {
      for (int k = 0; k < 2; ++k) {
        const double ax = k == 0 ? std::cos(box->angle) : -std::sin(box->angle);
        const double ay = k == 0 ? std::sin(box->angle) : std::cos(box->angle);
        auto radius = [&](const World& b) {
          return b.hx * std::fabs(std::cos(b.angle) * ax + std::sin(b.angle) * ay) +
                 b.hy * std::fabs(-std::sin(b.angle) * ax + std::cos(b.angle) * ay);
        };
        const double gap = std::fabs((q.cx - p.cx) * ax + (q.cy - p.cy) * ay);
        depth = std::min(depth, radius(p) + radius(q) - gap);
      }
    }
    return depth;
  }
  static bool MovesByABody(SceneObject* o) {
    for (; o; o = o->Parent())
      if (o->GetComponent<Rigidbody>()) return true;
    return false;
  }

  enum class State { kApart, kTouching, kEither };
  // Checks the engine's begin-contacts of this step against the rule; returns the first mismatch.
  std::string Check(Scene& scene, const std::vector<PhysicsContact>& got) {
    std::vector<std::pair<SceneObject*, std::vector<World>>> live;
    for (SceneObject* o : scene.AllObjects()) {
      if (!o->ActiveInHierarchy() || !o->hasBody) continue;
      auto shapes = ShapesOf(o);
      if (!shapes.empty()) live.push_back({o, std::move(shapes)});
    }
    std::set<std::pair<uint64_t, uint64_t>> begun;
    for (const auto& c : got) begun.insert({c.a->Serial(), c.b->Serial()});
    std::map<std::pair<uint64_t, uint64_t>, State> now;
    std::vector<std::pair<uint64_t, uint64_t>> expectedOrder;
    for (size_t i = 0; i < live.size(); ++i) {
      for (size_t j = i + 1; j < live.size(); ++j) {
        SceneObject* a = live[i].first;
        SceneObject* b = live[j].first;
        if (a->Root() == b->Root() || !(MovesByABody(a) || MovesByABody(b))) continue;
        double depth = -INFINITY;
        for (const World& p : live[i].second)
          for (const World& q : live[j].second) depth = std::max(depth, Depth(p, q));
        const std::pair<uint64_t, uint64_t> key = std::minmax(a->Serial(), b->Serial());
        const State clear = depth > kEdge ? State::kTouching : depth < -kEdge ? State::kApart : State::kEither;
        const bool reported = begun.erase(key) > 0;
        ++pairsSeen;
        if (clear == State::kApart && !reported) continue;  // clearly apart, and so reported: nothing to keep
        const State before = Before(key);
        if (clear == State::kEither || before == State::kEither) {
          ++undecided;
          if (reported) expectedOrder.push_back(key);
          now[key] = reported ? State::kTouching : clear == State::kApart ? State::kApart : State::kEither;
          continue;
        }
        const bool shouldBegin = clear == State::kTouching && before == State::kApart;
        if (reported != shouldBegin)
          return (reported ? "unexpected begin " : "missing begin ") + a->Name() + "+" + b->Name();
        if (reported) expectedOrder.push_back(key);
        if (clear == State::kTouching) now[key] = State::kTouching;
      }
    }
    if (!begun.empty()) return "begin of a pair the rule never lets touch";
    std::sort(expectedOrder.begin(), expectedOrder.end());
    std::vector<std::pair<uint64_t, uint64_t>> order;
    for (const auto& c : got) {
      if (c.a->Serial() > c.b->Serial()) return "pair not ordered by creation";
      order.push_back({c.a->Serial(), c.b->Serial()});
    }
    if (order != expectedOrder) return "contacts out of creation order";
    for (auto it = now.begin(); it != now.end();) it = it->second == State::kApart ? now.erase(it) : std::next(it);
    state = std::move(now);
    return "";
  }
  // Forgets what an object and its children touched: they were deactivated and start afresh when back.
  void Forget(SceneObject* o) {
    for (auto it = state.begin(); it != state.end();)
      it = it->first.first == o->Serial() || it->first.second == o->Serial() ? state.erase(it) : std::next(it);
    for (SceneObject* child : o->Children()) Forget(child);
  }
  size_t pairsSeen = 0, undecided = 0;

 private:
  static constexpr double kEdge = 1e-4;
  State Before(std::pair<uint64_t, uint64_t> key) const {
    auto it = state.find(key);
    return it == state.end() ? State::kApart : it->second;
  }
  std::map<std::pair<uint64_t, uint64_t>, State> state;
};

// Checks the step's contacts from inside the frame, after the step, while objects destroyed in it
// still stand.
class BruteForceCheck : public Behaviour {
 public:
  explicit BruteForceCheck(BruteForce& brute) : brute(brute) {}
  void Update() override {
    const std::string fault = brute.Check(GetScene(), GetScene().Physics().Contacts());
    if (!fault.empty() && firstFault.empty()) firstFault = "frame " + std::to_string(Time::frameCount) + ": " + fault;
    contacts += GetScene().Physics().Contacts().size();
  }
  BruteForce& brute;
  std::string firstFault;
  size_t contacts = 0;
};

TEST_F(EngineTest, BroadPhaseFindsTheBeginContactsOfAllPairsOverAThousandRandomSteps) {
  std::mt19937 rng(11);
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto chance = [&](float p) { return real(0, 1) < p; };
  BruteForce brute;
  auto* check = scene().CreateObject("check")->AddComponent<BruteForceCheck>(brute);
  std::vector<SceneObject*> live, asleep;
  int made = 0;
  auto spawn = [&] {
    const std::string name = "o" + std::to_string(made++);
    SceneObject* o = scene().CreateObject(name);
    o->SetPosition({real(-6, 6), real(-4, 4)});
    o->SetRotation(real(0, 360));
    if (chance(0.5f)) o->AddComponent<Rigidbody>()->SetVelocity({real(-3, 3), real(-3, 3)});
    if (chance(0.15f)) o->SetLocalScale({real(0.5f, 2), real(0.5f, 2), 1});
    const float size = chance(0.03f) ? 5 : real(0.05f, 0.5f);  // now and then one that spans many cells
    if (chance(0.7f)) o->AddComponent<CircleCollider>(size, Vec2{real(-0.2f, 0.2f), 0});
    else o->AddComponent<BoxCollider>(Vec2{size * 2, real(0.1f, 1)}, Vec2{0, real(-0.2f, 0.2f)});
    if (chance(0.2f)) {
      SceneObject* child = scene().CreateObject(name + "c", o);
      child->SetLocalPosition({real(0.3f, 0.8f), 0});
      child->SetLocalRotation(real(0, 90));
      child->AddComponent<CircleCollider>(real(0.1f, 0.3f));
    }
    if (chance(0.1f)) o->AddComponent<CircleCollider>(real(0.1f, 0.3f), Vec2{real(-0.5f, 0.5f), 0.3f});
    live.push_back(o);
  };
  for (int i = 0; i < 80; ++i) spawn();
  for (int step = 0; step < 1000; ++step) {
    for (SceneObject* o : live) {
      Vec3 p = o->Position();
      if (std::fabs(p.x) > 7 || std::fabs(p.y) > 5) o->SetPosition({real(-6, 6), real(-4, 4)});
      else if (!o->GetComponent<Rigidbody>() && chance(0.5f))
        o->SetPosition({p.x + real(-0.2f, 0.2f), p.y + real(-0.2f, 0.2f)});
      if (chance(0.05f)) o->SetRotation(real(0, 360));
    }
    for (int k = 0; k < 2; ++k)
      if (chance(0.5f)) spawn();
    if (live.size() > 40 && chance(0.8f)) {
      const size_t i = std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng);
      // Destroyed at the end of the next frame: it takes part in that frame's step. Its children go too.
      SceneObject* doomed = live[i];
      Destroy(doomed);
      auto under = [doomed](SceneObject* o) {
        for (; o; o = o->Parent())
          if (o == doomed) return true;
        return false;
      };
      std::erase_if(live, under);
      std::erase_if(asleep, under);
    }
    if (chance(0.1f) && !live.empty()) {
      SceneObject* o = live.back();
      live.pop_back();
      o->SetActive(false);
      brute.Forget(o);
      asleep.push_back(o);
    }
    if (chance(0.1f) && !asleep.empty()) {
      asleep.front()->SetActive(true);
      live.push_back(asleep.front());
      asleep.erase(asleep.begin());
    }
    // Colliders keep the scale they were made with, so only unscaled objects take children.
    if (chance(0.05f) && live.size() > 2 && live[1]->Root() != live[0] && live[1]->LossyScale() == Vec3{1, 1, 1})
      live[0]->SetParent(chance(0.5f) ? live[1] : nullptr);
    Frames(1);
    ASSERT_EQ(engine.StepsLastFrame(), 1);
    ASSERT_EQ(check->firstFault, "") << "step " << step;
  }
  // Busy enough to tell orders apart, and nearly every pair decided by the rule rather than left open.
  EXPECT_GT(check->contacts, 2000u);
  EXPECT_LT(brute.undecided * 1000, brute.pairsSeen);
}

TEST_F(EngineTest, ObjectsSpawnedAndDestroyedBetweenStepsLeaveNoBodyBehind) {
  SceneObject* probe = Collider(scene(), "probe", {0, 0}, 1, true);
  probe->AddComponent<PairLog>();
  std::vector<SceneObject*> spawned;
  for (int i = 0; i < 40; ++i) spawned.push_back(Collider(scene(), "c" + std::to_string(i), {0, 0}, 0.1f, false));
  for (int i = 0; i < 40; i += 2) Destroy(spawned[i]);
  engine.Frame(0.005);  // no physics step: they go before their bodies are made
  EXPECT_EQ(engine.StepsLastFrame(), 0);
  EXPECT_EQ(scene().ObjectCount(), 21u);
  Frames(1);
  std::vector<std::string> expected;
  for (int i = 1; i < 40; i += 2) expected.push_back("probe<-c" + std::to_string(i));
  std::vector<std::string> got = EventLog();
  std::sort(got.begin(), got.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
  EXPECT_EQ(scene().Physics().BodyCount(), 21u);
}

}  // namespace

namespace {

struct NonFiniteCase {
  const char* name;
  std::function<void(SceneObject*)> spoil;
  bool staysPut;  // the place is refused and the object keeps its own
  bool reported;  // the one log line is written
};

class NonFinitePlaces : public EngineTest, public ::testing::WithParamInterface<NonFiniteCase> {};

TEST_P(NonFinitePlaces, ABodyNeverTakesAPlaceThatIsNotANumberAndPlaysOnWhenItHasOneAgain) {
  const NonFiniteCase& c = GetParam();
  SceneObject* ship = Collider(scene(), "ship", {0, 0}, 0.3f, true);
  Collider(scene(), "mine", {0, 0}, 0.3f, false);
  ship->AddComponent<PairLog>();
  Frames(1);
  ASSERT_EQ(EventLog(), std::vector<std::string>{"ship<-mine"});
  EventLog().clear();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    c.spoil(ship);
    Frames(1);
  }
  const std::string log = ::testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = log.find("not a finite number"); at != std::string::npos;
       at = log.find("not a finite number", at + 1))
    ++lines;
  EXPECT_EQ(lines, c.reported ? 1u : 0u) << log;
  if (c.staysPut) {
    EXPECT_EQ(ship->Position().XY(), (Vec2{0, 0}));
    EXPECT_TRUE(EventLog().empty()) << "still touching, no new begin";
  } else {
    EXPECT_TRUE(EventLog().empty()) << "nowhere, it touches nothing";
    // Back at a real place it meets the mine again.
    ship->SetPosition({0, 0});
    ship->SetRotation(0);
    ship->GetComponent<Rigidbody>()->SetVelocity({0, 0});
    Frames(1);
    EXPECT_EQ(EventLog(), std::vector<std::string>{"ship<-mine"});
  }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, NonFinitePlaces,
    ::testing::Values(NonFiniteCase{"nan_place",
                                    [](SceneObject* o) {
                                      o->SetPosition({kNaN, 0});
                                    },
                                    false, true},
                      NonFiniteCase{"infinite_place",
                                    [](SceneObject* o) {
                                      o->SetPosition({0, -kInf});
                                    },
                                    false, true},
                      // 1e39 is finite as a double and infinite as a float.
                      NonFiniteCase{"pointer_far_out",
                                    [](SceneObject* o) {
                                      o->SetPosition({static_cast<float>(1e39), 0});
                                    },
                                    false, true},
                      NonFiniteCase{"nan_rotation", [](SceneObject* o) { o->SetRotation(kNaN); }, false, true},
                      NonFiniteCase{"infinite_velocity",
                                    [](SceneObject* o) {
                                      o->GetComponent<Rigidbody>()->SetVelocity({kInf, 0});
                                    },
                                    true, true},
                      NonFiniteCase{"nan_force",
                                    [](SceneObject* o) {
                                      o->GetComponent<Rigidbody>()->AddForce({0, kNaN});
                                    },
                                    true, true},
                      NonFiniteCase{"nan_move_position",
                                    [](SceneObject* o) {
                                      o->GetComponent<Rigidbody>()->MovePosition({kNaN, 1});
                                    },
                                    true, true},
                      NonFiniteCase{"infinite_move_rotation",
                                    [](SceneObject* o) { o->GetComponent<Rigidbody>()->MoveRotation(kInf); }, true,
                                    true},
                      // Far but finite: a place like any other, in the edge cells.
                      NonFiniteCase{"far_but_finite",
                                    [](SceneObject* o) {
                                      o->SetPosition({3e38f, -3e38f});
                                    },
                                    false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
