// The order of the moments within a frame, execution order across behaviour types, and how many
// physics steps a frame runs.
#include <cmath>
#include <tuple>

#include "engine_fixture.h"
#include "engine_probe.h"
#include "platform/Physics.h"

namespace {

class LoggingRenderer : public Renderer {
 public:
  void Draw(Scene&) override { Note("Draw"); }
  bool Screenshot(const std::string&) override { return false; }
};

// Starts a one-shot call and a one-frame sequence, then destroys itself and asks for a scene load
// in its second frame.
class FrameWalker : public Probe {
 public:
  FrameWalker() : Probe("a") {}
  void Start() override {
    Probe::Start();
    Invoke("Once", &FrameWalker::Once, 0);
    StartSequence(Walk());
  }
  void Update() override {
    Probe::Update();
    if (Time::frameCount == 2) {
      Destroy(&Object());
      SceneManager::LoadScene("Next");
    }
  }
  void LateUpdate() override { Note("a.LateUpdate in " + SceneManager::ActiveSceneName()); }
  void Once() { Note("a.Invoke"); }
  Sequence Walk() {
    Note("a.Seq0");
    co_await NextFrame{};
    Note("a.Seq1");
  }
};

TEST_F(EngineTest, OneFrameRunsItsMomentsInOrderAndEndsWithDestructionThenTheSceneLoad) {
  LoggingRenderer renderer;
  engine.renderer = &renderer;
  engine.RegisterScene("Next", [](Scene& s) {
    Note("Next.Build");
    s.CreateObject("n")->AddComponent<Probe>("n");
  });
  SceneObject* a = scene().CreateObject("a");
  a->AddComponent<Rigidbody>();
  a->AddComponent<CircleCollider>(0.5f);
  a->AddComponent<FrameWalker>();
  SceneObject* b = scene().CreateObject("b");
  b->AddComponent<CircleCollider>(0.5f);

  Frames(3);
  engine.renderer = nullptr;

  const std::vector<std::string> expected = {
      "a.Awake",
      // frame 1
      "a.Start", "a.Seq0", "a.FixedUpdate", "a.Trigger:b", "a.Update", "a.Invoke", "a.LateUpdate in Empty", "Draw",
      // frame 2: destroyed in Update, it still finishes its frame; the load follows the destruction
      "a.FixedUpdate", "a.Update", "a.Seq1", "a.LateUpdate in Empty", "Draw", "a.OnDestroy", "Next.Build", "n.Awake",
      // frame 3: the new scene only
      "n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate", "Draw"};
  EXPECT_EQ(EventLog(), expected);
  EXPECT_EQ(scene().Name(), "Next");
  EXPECT_EQ(TryFindObject("a"), nullptr);
}

TEST_F(EngineTest, ExecutionOrderRulesEveryPassAndCreationOrderBreaksTies) {
  scene().CreateObject("late")->AddComponent<OrderedProbe<10>>("late");
  scene().CreateObject("mid")->AddComponent<Probe>("mid");
  scene().CreateObject("early")->AddComponent<OrderedProbe<-5>>("early");
  scene().CreateObject("mid2")->AddComponent<Probe>("mid2");
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"late.Awake", "mid.Awake", "early.Awake", "mid2.Awake"}));

  Frames(1);
  for (const char* moment : {".Start", ".FixedUpdate", ".Update", ".LateUpdate"}) {
    std::vector<std::string> got;
    for (auto& s : EventLog())
      if (s.ends_with(moment)) got.push_back(s);
    std::vector<std::string> expected;
    for (const char* who : {"early", "mid", "mid2", "late"}) expected.push_back(who + std::string(moment));
    EXPECT_EQ(got, expected) << moment;
  }

  // A later object of an early type joins its type's place, not the end of the frame.
  scene().CreateObject("early2")->AddComponent<OrderedProbe<-5>>("early2");
  EventLog().clear();
  Frames(1);
  EXPECT_EQ(Only("early2.Start"), std::vector<std::string>{"early2.Start"});
  std::vector<std::string> updates;
  for (auto& s : EventLog())
    if (s.ends_with(".Update")) updates.push_back(s);
  EXPECT_EQ(updates,
            (std::vector<std::string>{"early.Update", "early2.Update", "mid.Update", "mid2.Update", "late.Update"}));
}

// Spawns a probe from its per-step routine and another from its per-frame routine, in frame 1.
class Spawner : public Behaviour {
 public:
  void FixedUpdate() override {
    if (Time::frameCount != 1 || spawnedFixed) return;
    spawnedFixed = true;
    Note("spawn f");
    GetScene().CreateObject("f")->AddComponent<Probe>("f");
  }
  void Update() override {
    if (Time::frameCount != 1) return;
    Note("spawn u");
    GetScene().CreateObject("u")->AddComponent<Probe>("u");
  }
  void LateUpdate() override { Note("spawner.LateUpdate"); }
  bool spawnedFixed = false;
};

TEST_F(EngineTest, ObjectsCreatedMidFrameWakeAtOnceAndStartBeforeAnyOtherRoutine) {
  scene().CreateObject("spawner")->AddComponent<Spawner>();
  Frames(3);
  const auto& log = EventLog();
  for (std::string who : {"f", "u"}) {
    auto spawn = std::find(log.begin(), log.end(), "spawn " + who);
    ASSERT_NE(spawn, log.end());
    ASSERT_NE(spawn + 1, log.end());
    EXPECT_EQ(*(spawn + 1), who + ".Awake");
    std::vector<std::string> mine = Only(who + ".");
    ASSERT_GE(mine.size(), 3u) << who;
    EXPECT_EQ(mine[0], who + ".Awake");
    EXPECT_EQ(mine[1], who + ".Start");
    EXPECT_EQ(std::count(mine.begin(), mine.end(), who + ".Start"), 1) << who;
  }
  // Created before the frame's per-frame pass, the step's spawn is updated in that same frame; the
  // per-frame spawn is first updated in the next one.
  auto endOfFrame1 = std::find(log.begin(), log.end(), "spawner.LateUpdate");
  EXPECT_LT(std::find(log.begin(), log.end(), "f.Update"), endOfFrame1);
  EXPECT_GT(std::find(log.begin(), log.end(), "u.Update"), endOfFrame1);
}

// Counts physics steps and checks the step length seen inside them.
class StepCounter : public Behaviour {
 public:
  void FixedUpdate() override {
    ++steps;
    if (Time::deltaTime != Time::fixedDeltaTime) wrongDelta = true;
  }
  int steps = 0;
  bool wrongDelta = false;
};

struct StepCase {
  int framesPerSecond;
  float timeScale;
  int expectedSteps;  // over one second of frames
};
// The case's name, in test names and listings (`ctest -N`), where the struct would print as bytes.
std::string Name(const StepCase& c) {
  return std::to_string(c.framesPerSecond) + "fps_scale" + std::to_string(static_cast<int>(c.timeScale * 100));
}
void PrintTo(const StepCase& c, std::ostream* os) { *os << Name(c); }

class PhysicsStepsPerFrame : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepsPerFrame, OneSecondOfFramesRunsFiftyStepsScaledByTimeScale) {
  const StepCase c = GetParam();
  auto* counter = scene().CreateObject("c")->AddComponent<StepCounter>();
  Time::timeScale = c.timeScale;
  const double dt = 1.0 / c.framesPerSecond;
  const double perFrame = dt * c.timeScale / Time::fixedDeltaTime;
  int total = 0;
  for (int i = 0; i < c.framesPerSecond; ++i) {
    engine.Frame(dt);
    total += engine.StepsLastFrame();
    // Never more than the backlog allows, never a frame skipped once a step is owed.
    EXPECT_GE(engine.StepsLastFrame(), static_cast<int>(std::floor(perFrame))) << "frame " << i;
    EXPECT_LE(engine.StepsLastFrame(), static_cast<int>(std::ceil(perFrame))) << "frame " << i;
  }
  EXPECT_EQ(total, c.expectedSteps);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  EXPECT_FALSE(counter->wrongDelta);
  EXPECT_NEAR(Time::time, c.timeScale, 1e-9);
  EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, PhysicsStepsPerFrame,
                         ::testing::Values(StepCase{30, 1, 50}, StepCase{60, 1, 50}, StepCase{120, 1, 50},
                                           StepCase{144, 1, 50}, StepCase{50, 1, 50}, StepCase{60, 0.5f, 25},
                                           StepCase{30, 0, 0}, StepCase{60, 0, 0}, StepCase{144, 0, 0}),
                         [](const auto& info) { return Name(info.param); });

TEST_F(EngineTest, TimeScaleZeroStopsTheClockButNotTheFrames) {
  auto* probe = scene().CreateObject("p")->AddComponent<StepCounter>();
  Frames(10, 1.0 / 60);
  Time::timeScale = 0;
  const double frozen = Time::time;
  EventLog().clear();
  Frames(30, 1.0 / 60);
  EXPECT_EQ(Time::time, frozen);
  EXPECT_EQ(Time::deltaTime, 0.f);
  EXPECT_EQ(Time::frameCount, 40);
  EXPECT_EQ(engine.StepsLastFrame(), 0);
  const int before = probe->steps;
  Time::timeScale = 1;
  Frames(60, 1.0 / 60);
  EXPECT_EQ(probe->steps - before, 50);
}

}  // namespace
