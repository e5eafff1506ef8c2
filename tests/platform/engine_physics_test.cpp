// Trigger contacts (when they arrive, to whom, which pairs touch at all), and bodies kept in step
// with transforms whichever side moves them.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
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
  const std::vector<std::string> frame1 = {"s.Start", "e.Start", "s.FixedUpdate", "e.FixedUpdate",
                                           "*",       "*",       "s.Update",      "e.Update",
                                           "s.LateUpdate", "e.LateUpdate"};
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

// Scores a kill when a shot touches it, and goes away.
class Target : public Behaviour {
 public:
  void OnTriggerEnter(SceneObject& other) override {
    if (!other.CompareTag("Bullet")) return;
    ++kills;
    Destroy(&Object());
  }
  static inline int kills = 0;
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
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class OneShotOneKill : public EngineTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(OneShotOneKill, DestroyedOrInactiveObjectsNeitherReceiveNorCauseContacts) {
  const KillCase c = GetParam();
  Target::kills = 0;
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
  EXPECT_EQ(Shot::hits, c.hits);
  const size_t shotsLeft = c.shotXs.size() - (c.piercing ? 0 : c.hits);
  EXPECT_EQ(scene().CountWithTag("Bullet"), shotsLeft);
  EXPECT_EQ(scene().CountWithTag("RealEnemy"), c.enemyXs.size() - c.kills - (c.firstEnemyInactive ? 1 : 0));
}

// A shot at 50 units/s crosses 1 unit per step: from -1 it reaches x = 0 in the second step of a
// frame and x = 1 in the third.
INSTANTIATE_TEST_SUITE_P(
    Table, OneShotOneKill,
    ::testing::Values(KillCase{"one_shot_two_enemies_same_step", {0}, 0, {0, 0.2f}, false, false, 0.02, 1, 1},
                      KillCase{"piercing_shot_kills_both", {0}, 0, {0, 0.2f}, true, false, 0.02, 2, 2},
                      KillCase{"two_shots_one_enemy_same_step", {0, 0.1f}, 0, {0}, false, false, 0.02, 1, 1},
                      KillCase{"one_shot_two_enemies_later_step", {-1}, 50, {0, 1}, false, false, 0.06, 1, 1},
                      KillCase{"piercing_later_step", {-1}, 50, {0, 1}, true, false, 0.06, 2, 2},
                      KillCase{"two_shots_one_enemy_later_step", {0, -1}, 50, {0}, false, false, 0.06, 1, 1},
                      KillCase{"inactive_enemy_is_not_there", {0}, 0, {0}, false, true, 0.02, 0, 0},
                      KillCase{"inactive_enemy_then_the_next", {-1}, 50, {0, 1}, false, true, 0.06, 1, 1}),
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

INSTANTIATE_TEST_SUITE_P(
    Table, ContactFilter,
    ::testing::Values(
        FilterCase{"body_and_plain_collider",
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
        FilterCase{"two_plain_colliders", [](Scene& s) {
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
Vec2 BodyAt(const SceneObject* o) {
  b2Vec2 p = o->body->GetPosition();
  return {p.x, p.y};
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
  ASSERT_NE(ship->body, nullptr);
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
  EXPECT_NEAR(ship->body->GetAngle(), 90 * mathf::Deg2Rad, 1e-6);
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
INSTANTIATE_TEST_SUITE_P(
    Table, BodyMotion,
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
  ASSERT_NE(o->body, nullptr);
  rb->SetVelocity({1, 0});
  rb->SetMass(4);
  Frames(50);  // a steady 2 units of force on 4 of mass for one second
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
  EXPECT_NEAR(rb->Velocity().y, 0.5f, 1e-3);
  // A collider added later rebuilds the body; the motion goes on.
  o->AddComponent<CircleCollider>(0.3f);
  Frames(1);
  EXPECT_NE(o->body, nullptr);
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
    ASSERT_NE(shield->body, nullptr);
    EXPECT_EQ(BodyAt(shield), shield->Position().XY()) << "step " << i;
    EXPECT_NEAR(shield->Position().x, 1 + 0.6f * i, 1e-4);
    // The shield reaches the mine in the first step, where its transform is.
    if (i == 1) {
      EXPECT_EQ(EventLog(), std::vector<std::string>{"mine<-shield"});
    }
  }
}


// The rule as it reads, on a plain Box2D world fed the same bodies and moves: the engine must find
// the same contacts, in the same order, step after step.
class ReferenceWorld : public b2ContactFilter, public b2ContactListener {
 public:
  ReferenceWorld() : world({0, 0}) {
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
    world.SetContactListener(this);
  }
  void Add(SceneObject* o) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(o->Position().x, o->Position().y);
    def.fixedRotation = true;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.isSensor = true;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(o);
    if (auto* c = o->GetComponent<CircleCollider>()) {
      b2CircleShape shape;
      shape.m_radius = c->radius;
      fd.shape = &shape;
      body->CreateFixture(&fd);
    } else if (auto* b = o->GetComponent<BoxCollider>()) {
      b2PolygonShape shape;
      shape.SetAsBox(b->size.x / 2, b->size.y / 2);
      fd.shape = &shape;
      body->CreateFixture(&fd);
    }
    bodies.push_back({o, body});
  }
  std::vector<std::string> Step() {
    for (auto& [o, body] : bodies) {
      const b2Vec2 p(o->Position().x, o->Position().y);
      if (body->GetPosition() != p) body->SetTransform(p, 0);
    }
    found.clear();
    world.Step(0, 1, 1);
    return found;
  }
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    SceneObject* a = Of(fa);
    SceneObject* b = Of(fb);
    auto bodyInTree = [](SceneObject* o) {
      for (; o; o = o->Parent())
        if (o->rigidbody) return true;
      return false;
    };
    return a->Root() != b->Root() && (bodyInTree(a) || bodyInTree(b));
  }
  void BeginContact(b2Contact* c) override {
    found.push_back(Of(c->GetFixtureA())->Name() + "+" + Of(c->GetFixtureB())->Name());
  }

 private:
  static SceneObject* Of(b2Fixture* f) { return reinterpret_cast<SceneObject*>(f->GetUserData().pointer); }
  b2World world;
  std::vector<std::pair<SceneObject*, b2Body*>> bodies;
  std::vector<std::string> found;
};

TEST_F(EngineTest, ACrowdOfMovingCollidersTouchesInTheOrderOfTheRuleAppliedToEveryPair) {
  // Bodies, plain colliders moved by their transforms (most of the crowd, as flames are), children
  // of both, and plain colliders that change tree during the run.
  std::mt19937 rng(7);
  auto coord = [&](float half) { return std::uniform_real_distribution<float>(-half, half)(rng); };
  ReferenceWorld reference;
  std::vector<SceneObject*> all, plain, bodies, movers;
  for (int i = 0; i < 90; ++i) {
    const std::string name = "o" + std::to_string(i);
    SceneObject* o = nullptr;
    if (i % 9 == 0) {
      o = Collider(scene(), name, {coord(3), coord(3)}, 0.3f, true);
      o->GetComponent<Rigidbody>()->SetVelocity({coord(2), coord(2)});
      bodies.push_back(o);
    } else if (i % 9 == 1 && !bodies.empty()) {
      o = Child(scene(), bodies.back(), name, {0.4f, 0}, 0.15f);
    } else if (i % 9 == 2 && !plain.empty()) {
      o = Child(scene(), plain.back(), name, {0, 0.3f}, 0.15f);
    } else if (i % 9 == 3) {
      o = scene().CreateObject(name);
      o->SetPosition({coord(3), coord(3)});
      o->AddComponent<BoxCollider>(Vec2{0.5f, 0.3f});
      plain.push_back(o);
    } else {
      o = Collider(scene(), name, {coord(3), coord(3)}, 0.2f, false);
      plain.push_back(o);
      movers.push_back(o);
    }
    all.push_back(o);
  }
  size_t contacts = 0;
  for (int step = 0; step < 60; ++step) {
    for (SceneObject* m : movers) {
      Vec3 p = m->Position();
      m->SetPosition({std::clamp(p.x + coord(0.15f), -3.f, 3.f), std::clamp(p.y + coord(0.15f), -3.f, 3.f), 0});
    }
    // The engine makes its bodies in the step, where the objects stand before it.
    if (step == 0)
      for (SceneObject* o : all) reference.Add(o);
    if (step == 20) movers[0]->SetParent(bodies[0]);
    if (step == 40) movers[0]->SetParent(nullptr);
    if (step == 30) movers[1]->SetParent(movers[2]);
    Frames(1);
    ASSERT_EQ(engine.StepsLastFrame(), 1);
    std::vector<std::string> got;
    for (auto& c : scene().Physics().Contacts()) got.push_back(c.a->Name() + "+" + c.b->Name());
    ASSERT_EQ(got, reference.Step()) << "step " << step;
    contacts += got.size();
  }
  // A crowd that touches often enough to tell an order from another.
  EXPECT_GT(contacts, 200u);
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
