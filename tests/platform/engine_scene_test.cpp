// Destruction now and after a delay, templates, scene loads with a kept object, the tag index,
// pausing, and the seeded random draws.
#include <algorithm>
#include <optional>
#include <set>

#include "engine_fixture.h"
#include "engine_probe.h"
#include "platform/Physics.h"

namespace {

// Drives small scenes through counted frames, then compares the lines probes wrote to the shared
// event log, or the objects that lookups return, with exact expected values; the random draws are
// checked without a scene. At time scale 1 a default frame moves game time on by 0.02 s, so
// Frames(5) reaches 0.1 s. Destroy and RequestLoad take effect when a frame ends, so a check
// placed before the next Frames call still sees the old state. Clearing the log first drops the
// lines of set-up and earlier frames, which would otherwise break the exact comparisons.
TEST_F(EngineTest, DelayedDestroyTakesEffectAtTheEndOfTheFrameItFallsDueIn) {
  SceneObject* o = scene().CreateObject("o");
  o->AddComponent<Probe>("o");
  SceneObject* child = scene().CreateObject("kid", o);
  child->AddComponent<Probe>("kid");
  Destroy(o, 0.1f);
  Frames(4);  // 0.08 s
  EXPECT_EQ(FindObject("o"), o);
  EXPECT_FALSE(o->IsDestroyed());
  EventLog().clear();
  Frames(1);  // 0.1 s: its last frame, run to the end
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"o.FixedUpdate", "kid.FixedUpdate", "o.Update", "kid.Update",
                                                  "o.LateUpdate", "kid.LateUpdate", "o.OnDestroy", "kid.OnDestroy"}));
  EXPECT_EQ(TryFindObject("o"), nullptr);
  EXPECT_EQ(TryFindObject("kid"), nullptr);
  EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(EngineTest, DelayedDestroyNeverHitsTheNextObjectInTheSameStorage) {
  SceneObject* a = scene().CreateObject("a");
  Destroy(a, 0.1f);
  Destroy(a);  // now wins; the delayed request outlives its object
  Frames(1);
  ASSERT_EQ(TryFindObject("a"), nullptr);
  SceneObject* b = scene().CreateObject("b");
  // Runs 0.4 s, well past the 0.1 s at which the request made for the first object falls due, so a
  // request that went by storage alone would have removed this one.
  Frames(20);
  EXPECT_EQ(FindObject("b"), b);
  EXPECT_FALSE(b->IsDestroyed());
}

// Destroys its object in the first physics step it sees.
class SelfDestroyer : public Probe {
 public:
  SelfDestroyer() : Probe("d") {}
  void FixedUpdate() override {
    // Logs before asking for destruction, so every step that still runs leaves a line.
    Probe::FixedUpdate();
    // Asked again in each later step of the same frame; the repeats must not lead to a second
    // OnDestroy.
    Destroy(&Object());
  }
};

TEST_F(EngineTest, ObjectDestroyedInAStepRunsTheRestOfItsFrame) {
  scene().CreateObject("d")->AddComponent<SelfDestroyer>();
  EventLog().clear();
  engine.Frame(0.06);  // three steps
  // Awake is absent because it ran inside AddComponent, before the log was cleared. The two steps
  // after the first Destroy still run, since removal waits for the end of the frame.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"d.Start", "d.FixedUpdate", "d.FixedUpdate", "d.FixedUpdate",
                                                  "d.Update", "d.LateUpdate", "d.OnDestroy"}));
  EventLog().clear();
  Frames(3);
  EXPECT_TRUE(EventLog().empty());
}

// Records where its object stood and what it held when it woke.
class WakeCheck : public Behaviour {
 public:
  // Takes its readings during Awake itself, so they show what the spawn had finished by then and
  // not what became true later.
  void Awake() override {
    at = Object().Position();
    sawChild = Object().FindChild("ShootingPoint") != nullptr;
    sawChildProbe = Object().GetComponentInChildren<Probe>() != nullptr;
  }
  Vec3 at;
  bool sawChild = false, sawChildProbe = false;
};

const Template& Gunner() {
  // Built on the first call and shared by later ones, so every spawn in these tests starts from
  // the same template.
  static const Template t{"Gunner", [](SceneObject& root) {
                            root.SetTag("RealEnemy");
                            root.SetPosition({5, 5});
                            root.SetRotation(30);
                            // Added before the child exists on purpose: sawChild can only be true
                            // if Awake is held back until the whole tree is built.
                            root.AddComponent<WakeCheck>();
                            SceneObject* point = root.GetScene().CreateObject("ShootingPoint", &root);
                            // The offset turns with the root: at (5, 5) and 30 degrees the child
                            // stands at (5 + cos 30, 5 + sin 30) = (5.866, 5.5).
                            point->SetLocalPosition({1, 0});
                            point->AddComponent<Probe>("point");
                          }};
  return t;
}

struct SpawnCase {
  const char* name;
  // An empty position or rotation leaves the template's own value in force; the two are
  // independent of each other.
  std::optional<Vec3> position;
  std::optional<float> rotation;
  Vec3 expectedAt;
  float expectedRotation;
  Vec3 expectedPoint;  // the child one unit ahead of the root
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class TemplateSpawn : public EngineTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(TemplateSpawn, SpawnsAtTheGivenPlaceOrTheTemplatesOwnAndWakesTheWholeTree) {
  const SpawnCase c = GetParam();
  SceneObject* first = scene().Instantiate(Gunner(), c.position, c.rotation);
  SceneObject* second = scene().Instantiate(Gunner(), c.position, c.rotation);
  for (SceneObject* o : {first, second}) {
    EXPECT_NEAR(o->Position().x, c.expectedAt.x, 1e-5);
    EXPECT_NEAR(o->Position().y, c.expectedAt.y, 1e-5);
    EXPECT_FLOAT_EQ(o->Rotation(), c.expectedRotation);
    SceneObject* point = o->FindChild("ShootingPoint");
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->Position().x, c.expectedPoint.x, 1e-5);
    EXPECT_NEAR(point->Position().y, c.expectedPoint.y, 1e-5);
    auto* w = o->GetComponent<WakeCheck>();
    EXPECT_TRUE(w->sawChild);
    EXPECT_TRUE(w->sawChildProbe);
    // The place seen in Awake must already be the final one, so a given position has to be applied
    // before waking, not after.
    EXPECT_NEAR(w->at.x, c.expectedAt.x, 1e-5);
    EXPECT_NEAR(w->at.y, c.expectedAt.y, 1e-5);
  }
  // Two spawns of one template must not share a child.
  EXPECT_NE(first->FindChild("ShootingPoint"), second->FindChild("ShootingPoint"));
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (std::vector<SceneObject*>{first, second}));
}

// Covers the four combinations of given and omitted values. With position (1, 2) and 90 degrees
// the child lands at (1, 3); with rotation 180 alone it lands at (4, 5), one unit left of the
// template's (5, 5).
INSTANTIATE_TEST_SUITE_P(
    Table, TemplateSpawn,
    ::testing::Values(SpawnCase{"own_place", std::nullopt, std::nullopt, {5, 5}, 30, {5.866025f, 5.5f}},
                      SpawnCase{"position_only", Vec3{1, 2}, std::nullopt, {1, 2}, 30, {1.866025f, 2.5f}},
                      SpawnCase{"position_and_rotation", Vec3{1, 2}, 90.f, {1, 2}, 90, {1, 3}},
                      SpawnCase{"rotation_only", std::nullopt, 180.f, {5, 5}, 180, {4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts its frames and its repeating calls; keeps its object across loads when asked.
class Keeper : public Probe {
 public:
  Keeper() : Probe("keeper") {}
  void Start() override {
    Probe::Start();
    DontDestroyOnLoad(&Object());
    // Beats fall 0.05, 0.15, 0.25 and 0.35 s after Start: two within the first 10 frames, four by
    // the end of frame 21, if the load does not disturb the schedule.
    InvokeRepeating(
        "Beat", [this] { ++beats; }, 0.05f, 0.1f);
  }
  // This and the empty overrides below write no log lines, so the exact list checked around the
  // load holds only the other objects' events. Awake, Start and OnDestroy still log.
  void Update() override { ++updates; }
  void FixedUpdate() override {}
  void LateUpdate() override {}
  void OnTriggerEnter(SceneObject&) override {}
  int updates = 0, beats = 0;
};

TEST_F(EngineTest, SceneLoadsAfterTheFrameAndKeepsTheKeptObjectRunning) {
  engine.RegisterScene("A", [](Scene& s) {
    SceneObject* music = s.CreateObject("music");
    music->AddComponent<Rigidbody>();
    music->AddComponent<CircleCollider>(0.5f);
    music->AddComponent<Keeper>();
    // Never marked as kept itself; it must come through the load because its parent does.
    s.CreateObject("song", music);
    s.CreateObject("a")->AddComponent<Probe>("a");
  });
  engine.RegisterScene("B", [](Scene& s) {
    SceneObject* b = s.CreateObject("b");
    // Neither this object nor the kept one is given a position, so their circles overlap and the
    // new scene should report one contact.
    b->AddComponent<CircleCollider>(0.5f);
    b->AddComponent<Probe>("b");
  });
  // LoadNow switches at once, unlike RequestLoad below, so the objects can be looked up on the
  // next line.
  ASSERT_TRUE(engine.LoadNow("A"));
  SceneObject* music = FindObject("music");
  ASSERT_NE(music, nullptr);
  // This pointer is used again after the load, which relies on the kept object and its component
  // staying at the same address.
  auto* keeper = music->GetComponent<Keeper>();
  Frames(10);
  EXPECT_EQ(keeper->beats, 2);

  EXPECT_TRUE(engine.RequestLoad("B"));
  EXPECT_EQ(scene().Name(), "A");
  EXPECT_NE(TryFindObject("a"), nullptr);
  EventLog().clear();
  Frames(1);
  // The old scene ran its whole frame, then went; the new one is built, and the keeper carries on.
  EXPECT_EQ(scene().Name(), "B");
  // The new scene's object has only woken by now; its Start waits for a later frame.
  EXPECT_EQ(EventLog(),
            (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDestroy", "b.Awake"}));
  EXPECT_EQ(TryFindObject("a"), nullptr);
  EXPECT_EQ(FindObject("music"), music);
  EXPECT_EQ(FindObject("song"), music->FindChild("song"));
  EventLog().clear();
  Frames(10);
  // 10 frames before the request, 1 during which the load happens and 10 after make 21, so no
  // update is lost or doubled.
  EXPECT_EQ(keeper->updates, 21);
  EXPECT_EQ(keeper->beats, 4);
  EXPECT_TRUE(Only("keeper.").empty());  // no second Awake or Start
  // Its body lives on in the new scene's physics.
  EXPECT_EQ(Only("b.Trigger"), std::vector<std::string>{"b.Trigger:music"});

  // An unregistered name is refused at the call, and the current scene stays in place through the
  // next frame.
  EXPECT_FALSE(engine.RequestLoad("Nowhere"));
  Frames(1);
  EXPECT_EQ(scene().Name(), "B");
}

TEST_F(EngineTest, TagLookupsFollowCreationOrderThroughDeactivationRetaggingAndDestruction) {
  std::vector<SceneObject*> e;
  for (int i = 0; i < 4; ++i) {
    e.push_back(scene().CreateObject("e" + std::to_string(i)));
    e.back()->SetTag("RealEnemy");
    // Objects with another tag are created in between, so the expected lists also show that
    // lookups skip them.
    scene().CreateObject("other")->SetTag("Bullet");
  }
  using List = std::vector<SceneObject*>;
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (List{e[0], e[1], e[2], e[3]}));
  EXPECT_EQ(TryFindWithTag("RealEnemy"), e[0]);

  // Two ways to leave the list: the first object is inactive but keeps its tag, the third stays
  // active under a different tag.
  e[0]->SetActive(false);
  e[2]->SetTag("Enemy");
  EXPECT_EQ(TryFindWithTag("RealEnemy"), e[1]);
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (List{e[1], e[3]}));
  EXPECT_EQ(FindObjectsWithTag("Enemy"), (List{e[2]}));
  // Coming back, each takes its place by creation, not the end of the list.
  e[2]->SetTag("RealEnemy");
  e[0]->SetActive(true);
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (List{e[0], e[1], e[2], e[3]}));
  EXPECT_EQ(TryFindWithTag("RealEnemy"), e[0]);

  // A child under an inactive parent is not active either.
  SceneObject* kid = scene().CreateObject("kid", e[1]);
  kid->SetTag("RealEnemy");
  e[1]->SetActive(false);
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (List{e[0], e[2], e[3]}));
  e[1]->SetActive(true);
  // The child comes last because it was created last; its place does not depend on its parent's.
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (List{e[0], e[1], e[2], e[3], kid}));

  // Destruction shows after the frame.
  Destroy(e[0]);
  // Destroy alone does not take the object out of the index; until the frame ends it is still the
  // first match.
  EXPECT_EQ(TryFindWithTag("RealEnemy"), e[0]);
  Frames(1);
  EXPECT_EQ(FindObjectsWithTag("RealEnemy"), (List{e[1], e[2], e[3], kid}));
  EXPECT_EQ(TryFindWithTag("Nothing"), nullptr);
  EXPECT_TRUE(FindObjectsWithTag("Nothing").empty());
}

TEST_F(EngineTest, TagLookupsMatchASimpleModelThroughLongChurn) {
  // Creation, destruction, deactivation and retagging at random; after every frame each tag's
  // answer must be its active objects in creation order.
  const std::vector<std::string> tags = {"RealEnemy", "Bullet", "Enemy"};
  // A fixed seed makes the sequence of operations repeat, so a failing frame number can be
  // reproduced.
  Random::Seed(7);
  for (int frame = 0; frame < 200; ++frame) {
    for (int op = 0; op < 10; ++op) {
      std::vector<SceneObject*> live = scene().AllObjects();
      int kind = Random::Range(0, 10);
      // Draws 0 to 3 create. An empty scene also creates, whatever the draw, because there would
      // be nothing to index below.
      if (kind < 4 || live.empty()) {
        scene().CreateObject("o")->SetTag(tags[Random::Range(0, 3)]);
        continue;
      }
      SceneObject* o = live[Random::Range(0, static_cast<int>(live.size()))];
      if (o->IsDestroyed()) continue;
      // Draws 4 to 6 destroy, 7 and 8 flip the active flag, and 9 retags, possibly with the tag
      // the object already has.
      if (kind < 7) Destroy(o);
      else if (kind < 9) o->SetActive(!o->ActiveSelf());
      else o->SetTag(tags[Random::Range(0, 3)]);
    }
    // Finishing the frame carries out the pending destructions, so the index and the model are
    // compared in a settled state.
    Frames(1);
    const std::vector<SceneObject*> model = scene().AllObjects();  // creation order, from the storage
    for (const auto& tag : tags) {
      std::vector<SceneObject*> expected;
      for (SceneObject* o : model)
        if (o->ActiveInHierarchy() && o->CompareTag(tag)) expected.push_back(o);
      // ASSERT rather than EXPECT: once the two differ, later frames would only repeat the
      // failure.
      ASSERT_EQ(FindObjectsWithTag(tag), expected) << tag << " frame " << frame;
      ASSERT_EQ(TryFindWithTag(tag), expected.empty() ? nullptr : expected.front()) << tag << " frame " << frame;
      ASSERT_EQ(scene().CountWithTag(tag), expected.size());
    }
  }
}

// Counts the contacts it gets.
class Drifter : public Behaviour {
 public:
  void OnTriggerEnter(SceneObject&) override { ++contacts; }
  int contacts = 0;
};

TEST_F(EngineTest, TimeScaleZeroStopsBodiesContactsAndDelayedDestruction) {
  SceneObject* mover = scene().CreateObject("mover");
  // The radii add up to 0.4, so at 1 unit per second from x = -1 contact begins near x = -0.4,
  // about 0.6 s in and well after the pause.
  mover->SetPosition({-1, 0});
  auto* rb = mover->AddComponent<Rigidbody>();
  mover->AddComponent<CircleCollider>(0.2f);
  auto* drifter = mover->AddComponent<Drifter>();
  rb->SetVelocity({1, 0});
  SceneObject* wall = scene().CreateObject("wall");
  wall->AddComponent<CircleCollider>(0.2f);
  SceneObject* doomed = scene().CreateObject("doomed");
  Destroy(doomed, 0.5f);
  Frames(10);  // 0.2 s: x = -0.8
  Time::timeScale = 0;
  const Vec3 frozen = mover->Position();
  // Six seconds of frames at scale 0; if time leaked through, the mover would pass the wall and
  // the 0.5 s destruction would fall due.
  Frames(300);
  EXPECT_EQ(mover->Position(), frozen);
  EXPECT_EQ(drifter->contacts, 0);
  EXPECT_EQ(FindObject("doomed"), doomed);
  Time::timeScale = 1;
  Frames(50);  // one more second: the mover reaches the wall, the doomed object goes
  // 0.2 s before the pause and 1 s after it carry the mover from -1 to about 0.2, clear of the 0.1
  // bound.
  EXPECT_GT(mover->Position().x, 0.1f);
  EXPECT_EQ(drifter->contacts, 1);
  EXPECT_EQ(TryFindObject("doomed"), nullptr);
}

TEST(RandomDraws, ASeedGivesTheSameDrawsAndEachKindKeepsItsBounds) {
  auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> out;
    // Integer and float draws alternate, so the comparison covers both kinds taking turns on one
    // seed.
    for (int i = 0; i < 100; ++i) {
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Range(-2.f, 3.f));
    }
    return out;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));

  Random::Seed(5);
  std::set<int> ints;
  float lo = 1e9f, hi = -1e9f;
  // About 40 of the 20000 float draws should fall within 0.001 of each end of the 0.5 wide range,
  // enough for the tight checks on lo and hi; the fixed seed keeps the result the same on each
  // run.
  for (int i = 0; i < 20000; ++i) {
    int n = Random::Range(-3, 4);  // b is never drawn
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 4);
    ints.insert(n);
    float f = Random::Range(2.f, 2.5f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(ints, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
  EXPECT_GE(lo, 2.f);
  EXPECT_LE(hi, 2.5f);
  EXPECT_LT(lo, 2.001f);
  EXPECT_GT(hi, 2.499f);
  // An empty or reversed integer range gives back its first argument.
  EXPECT_EQ(Random::Range(7, 7), 7);
  EXPECT_EQ(Random::Range(7, 3), 7);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST_F(EngineTest, AKeptObjectsDelayedDestructionSurvivesTheLoad) {
  engine.RegisterScene("Next", [](Scene& s) { s.CreateObject("fresh"); });
  SceneObject* kept = scene().CreateObject("kept");
  DontDestroyOnLoad(kept);
  SceneObject* other = scene().CreateObject("other");
  Destroy(kept, 0.3f);
  // Has the same due time as the kept object but no mark, so it goes with the old scene while its
  // request is still pending.
  Destroy(other, 0.3f);
  Frames(2);
  ASSERT_TRUE(engine.RequestLoad("Next"));
  Frames(1);
  ASSERT_EQ(FindObject("kept"), kept);
  Frames(11);  // 0.28 s in all
  EXPECT_EQ(FindObject("kept"), kept);
  // The fifteenth frame reaches 0.3 s, counted from the original request: the load neither
  // restarts nor drops the delay.
  Frames(1);
  EXPECT_EQ(TryFindObject("kept"), nullptr);
  EXPECT_NE(TryFindObject("fresh"), nullptr);  // the other request died with its object, and hits nothing
}

}  // namespace

namespace {
// A behaviour type that others build on, a second base beside Behaviour, and one of each.
class BaseScript : public Behaviour {
 public:
  int base = 1;
};
class DerivedScript : public BaseScript {
 public:
  int derived = 2;
};
struct ExtraState {
  int extra = 3;
};
// The second base lies at a different address from the Behaviour part, and own and extra hold
// different values, so a wrongly adjusted pointer would show up when they are read.
class TwoBases : public Behaviour, public ExtraState {
 public:
  int own = 4;
};
}  // namespace

TEST_F(EngineTest, ComponentLookupsAnswerByTypeAndBaseAsACastWouldAndGiveTheRightAddress) {
  SceneObject* o = scene().CreateObject("o");
  auto* rb = o->AddComponent<Rigidbody>();
  auto* derived = o->AddComponent<DerivedScript>();
  auto* two = o->AddComponent<TwoBases>();
  SceneObject* other = scene().CreateObject("other");
  // A second object holds only the base type, so asking it for the derived type must give null
  // even after the first object answered that question with a match.
  auto* plain = other->AddComponent<BaseScript>();
  // Asked twice: the second answer comes from what the first found out.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(o->GetComponent<Rigidbody>(), rb);
    // A lookup by base returns the first match in the order added; the Rigidbody came earlier but
    // is passed over.
    EXPECT_EQ(o->GetComponent<Behaviour>(), static_cast<Behaviour*>(derived));
    EXPECT_EQ(o->GetComponent<BaseScript>(), static_cast<BaseScript*>(derived));
    EXPECT_EQ(o->GetComponent<DerivedScript>(), derived);
    EXPECT_EQ(o->GetComponent<TwoBases>(), two);
    EXPECT_EQ(o->GetComponent<TwoBases>()->own, 4);
    EXPECT_EQ(o->GetComponent<TwoBases>()->extra, 3);
    EXPECT_EQ(o->GetComponent<CircleCollider>(), nullptr);
    EXPECT_EQ(other->GetComponent<BaseScript>(), plain);
    EXPECT_EQ(other->GetComponent<DerivedScript>(), nullptr) << "a base is not its derived type";
    std::vector<Behaviour*> all;
    o->GetComponentsInChildren<Behaviour>(all);
    // The search includes the object itself, despite the name, and lists its behaviours in the
    // order they were added.
    EXPECT_EQ(all, (std::vector<Behaviour*>{derived, two}));
  }
}
