// Repeating calls by name and timed sequences, under time scale 0 and 1, and sequences ending
// with their object.
#include <cmath>
#include <optional>

#include "engine_fixture.h"
#include "engine_probe.h"

namespace {

class Ticker : public Behaviour {
 public:
  void Tick() { tickTimes.push_back(Time::time); }
  void Tock() { ++tocks; }
  std::vector<double> tickTimes;
  int tocks = 0;
};

struct RepeatCase {
  float timeScale;
  float delay, period;
  int framesPerSecond;
  std::vector<double> dueTimes;  // game times at which calls fall due within one second of frames
};
// The case's name, in test names and listings (`ctest -N`), where the struct would print as bytes.
std::string Name(const RepeatCase& c) {
  auto hundredths = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); };
  return "scale" + hundredths(c.timeScale) + "_delay" + hundredths(c.delay) + "_period" + hundredths(c.period) + "_" +
         std::to_string(c.framesPerSecond) + "fps";
}
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << Name(c); }

class RepeatingCalls : public EngineTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatingCalls, RunInTheFirstFrameAtOrAfterEachDueTime) {
  const RepeatCase c = GetParam();
  auto* t = scene().CreateObject("t")->AddComponent<Ticker>();
  Time::timeScale = c.timeScale;
  t->InvokeRepeating("Tick", &Ticker::Tick, c.delay, c.period);
  const double dt = 1.0 / c.framesPerSecond;
  Frames(c.framesPerSecond, dt);
  ASSERT_EQ(t->tickTimes.size(), c.dueTimes.size());
  for (size_t i = 0; i < c.dueTimes.size(); ++i) {
    EXPECT_GE(t->tickTimes[i] + 1e-6, c.dueTimes[i]) << i;
    EXPECT_LT(t->tickTimes[i], c.dueTimes[i] + dt * c.timeScale + 1e-6) << i;
  }
  EXPECT_TRUE(t->IsInvoking("Tick"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatingCalls,
    ::testing::Values(RepeatCase{1, 0.1f, 0.25f, 60, {0.1, 0.35, 0.6, 0.85}},
                      RepeatCase{1, 0.0f, 0.5f, 30, {0.0, 0.5, 1.0}},  // due at once: runs in the first frame
                      RepeatCase{1, 0.3f, 0.3f, 144, {0.3, 0.6, 0.9}},
                      RepeatCase{0.5f, 0.1f, 0.1f, 60, {0.1, 0.2, 0.3, 0.4, 0.5}}, RepeatCase{0, 0.1f, 0.25f, 60, {}}),
    [](const auto& info) { return Name(info.param); });

// A period of 0 or less never stalls a frame: the call runs once in each frame that game time
// moves on, and stands still while the game is paused.
TEST_F(EngineTest, RepeatingCallsWithoutAPositivePeriodRunOncePerFrameAndNotWhilePaused) {
  for (float period : {0.f, -1.f}) {
    auto* t = scene().CreateObject("t")->AddComponent<Ticker>();
    t->InvokeRepeating("Tick", &Ticker::Tick, 0, period);
    Frames(30);
    EXPECT_EQ(t->tickTimes.size(), 30u) << "period " << period;
    Time::timeScale = 0;
    Frames(30);
    EXPECT_EQ(t->tickTimes.size(), 30u) << "period " << period << ", paused";
    Time::timeScale = 1;
    Frames(3);
    EXPECT_EQ(t->tickTimes.size(), 33u) << "period " << period;
    for (size_t i = 1; i < t->tickTimes.size(); ++i) ASSERT_GT(t->tickTimes[i], t->tickTimes[i - 1]);
    t->CancelInvoke();
  }
}

TEST_F(EngineTest, CancelInvokeByNameStopsOnlyThatName) {
  auto* t = scene().CreateObject("t")->AddComponent<Ticker>();
  t->InvokeRepeating("Tick", &Ticker::Tick, 0.1f, 0.1f);
  t->InvokeRepeating("Tock", &Ticker::Tock, 0.1f, 0.1f);
  Frames(10);  // 0.2 s
  EXPECT_EQ(t->tickTimes.size(), 2u);
  t->CancelInvoke("Tick");
  EXPECT_FALSE(t->IsInvoking("Tick"));
  EXPECT_TRUE(t->IsInvoking("Tock"));
  Frames(10);
  EXPECT_EQ(t->tickTimes.size(), 2u);
  EXPECT_EQ(t->tocks, 4);
  // A name that never ran is harmless, and restarting after a cancel works.
  t->CancelInvoke("Nothing");
  t->InvokeRepeating("Tick", &Ticker::Tick, 0.1f, 0.1f);
  Frames(10);
  EXPECT_EQ(t->tickTimes.size(), 4u);
}

TEST_F(EngineTest, PausedRepeatingCallsResumeWhereTheyStopped) {
  auto* t = scene().CreateObject("t")->AddComponent<Ticker>();
  t->InvokeRepeating("Tick", &Ticker::Tick, 0.5f, 1.0f);
  Frames(20);  // 0.4 s
  Time::timeScale = 0;
  Frames(500);
  EXPECT_TRUE(t->tickTimes.empty());
  Time::timeScale = 1;
  Frames(5);  // game time reaches 0.5
  ASSERT_EQ(t->tickTimes.size(), 1u);
  EXPECT_NEAR(t->tickTimes[0], 0.5, 1e-6);
}

TEST_F(EngineTest, CallsOfADestroyedObjectStopAtTheEndOfItsFrame) {
  SceneObject* o = scene().CreateObject("t");
  auto* t = o->AddComponent<Ticker>();
  int calls = 0;
  t->InvokeRepeating(
      "Count", [&calls] { ++calls; }, 0.01f, 0.02f);
  Frames(3);
  EXPECT_EQ(calls, 3);
  Destroy(o);
  Frames(1);  // still its frame: it runs once more
  EXPECT_EQ(calls, 4);
  Frames(5);
  EXPECT_EQ(calls, 4);
}

// A sequence that notes each step with the frame it runs in.
class Sequencer : public Behaviour {
 public:
  Sequence WaitThenNote(float seconds) {
    Note("begin@" + std::to_string(Time::frameCount));
    co_await WaitSeconds{seconds};
    Note("end@" + std::to_string(Time::frameCount));
  }
  Sequence EveryFrame(int n) {
    for (int i = 0; i < n; ++i) {
      co_await NextFrame{};
      Note("frame@" + std::to_string(Time::frameCount));
    }
  }
};

struct WaitCase {
  const char* name;
  float seconds;
  float timeScale;
  int framesPerSecond;
  std::optional<int> framesUntilResume;  // after the frame it started in; none: never within 2 s
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class SequenceWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaits, WaitSecondsCountsGameTimeAndAtLeastOneFrame) {
  const WaitCase c = GetParam();
  auto* s = scene().CreateObject("s")->AddComponent<Sequencer>();
  Frames(1, 1.0 / c.framesPerSecond);  // start from inside a running clock
  Time::timeScale = c.timeScale;
  s->StartSequence(s->WaitThenNote(c.seconds));
  const int started = static_cast<int>(Time::frameCount);
  Frames(2 * c.framesPerSecond, 1.0 / c.framesPerSecond);
  auto ends = Only("end@");
  if (!c.framesUntilResume) {
    EXPECT_TRUE(ends.empty());
    return;
  }
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], "end@" + std::to_string(started + *c.framesUntilResume));
}

INSTANTIATE_TEST_SUITE_P(Table, SequenceWaits,
                         ::testing::Values(WaitCase{"zero_is_next_frame", 0, 1, 60, 1},
                                           WaitCase{"shorter_than_a_frame", 0.001f, 1, 60, 1},
                                           WaitCase{"half_second_60fps", 0.5f, 1, 60, 30},
                                           WaitCase{"half_second_30fps", 0.5f, 1, 30, 15},
                                           WaitCase{"half_scale_doubles", 0.5f, 0.5f, 60, 60},
                                           WaitCase{"paused_never", 0.5f, 0, 60, std::nullopt},
                                           WaitCase{"paused_zero_is_next_frame", 0, 0, 60, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, NextFrameIsExactlyOneFrameAtEveryTimeScale) {
  auto* s = scene().CreateObject("s")->AddComponent<Sequencer>();
  Frames(1);
  for (float scale : {1.f, 0.f}) {
    EventLog().clear();
    Time::timeScale = scale;
    s->StartSequence(s->EveryFrame(4));
    const int64_t start = Time::frameCount;
    Frames(6);
    std::vector<std::string> expected;
    for (int i = 1; i <= 4; ++i) expected.push_back("frame@" + std::to_string(start + i));
    EXPECT_EQ(EventLog(), expected) << "time scale " << scale;
  }
}

// Sets a flag when the coroutine frame that holds it is freed.
struct FreedFlag {
  bool* flag;
  ~FreedFlag() { *flag = true; }
};

class Lifetime : public Behaviour {
 public:
  Sequence Loop(bool* freed) {
    FreedFlag guard{freed};
    for (;;) {
      co_await WaitSeconds{0.05f};
      Note("tick");
    }
  }
  Sequence DeactivateSelfThenWait() {
    co_await NextFrame{};
    Note("before");
    Object().SetActive(false);
    Note("after");  // the rest of this step still runs
    co_await NextFrame{};
    Note("never");
  }
  Sequence DestroySelfThenWait() {
    co_await NextFrame{};
    Destroy(&Object());
    co_await NextFrame{};
    Note("never");
  }
  Sequence DeactivateSelfAndFinish() {
    co_await NextFrame{};
    Object().SetActive(false);
  }
};

TEST_F(EngineTest, SequenceEndsWithItsObjectWhenDestroyedOrDeactivated) {
  for (bool destroy : {true, false}) {
    SceneObject* o = scene().CreateObject("o");
    auto* b = o->AddComponent<Lifetime>();
    bool freed = false;
    b->StartSequence(b->Loop(&freed));
    EventLog().clear();
    Frames(10);
    EXPECT_GE(Only("tick").size(), 2u);
    if (destroy) Destroy(o);
    else o->SetActive(false);
    EXPECT_EQ(freed, !destroy);  // deactivation ends it at once; destruction at the end of the frame
    Frames(1);
    EXPECT_TRUE(freed);
    const size_t ticks = Only("tick").size();
    if (!destroy) o->SetActive(true);  // coming back does not revive it
    Frames(20);
    EXPECT_EQ(Only("tick").size(), ticks) << (destroy ? "destroyed" : "deactivated");
    if (!destroy) Destroy(o);
    Frames(1);
  }
}

TEST_F(EngineTest, SequenceThatEndsItsOwnObjectMidRunFinishesThatStepOnly) {
  SceneObject* a = scene().CreateObject("a");
  auto* la = a->AddComponent<Lifetime>();
  la->StartSequence(la->DeactivateSelfThenWait());
  SceneObject* b = scene().CreateObject("b");
  auto* lb = b->AddComponent<Lifetime>();
  lb->StartSequence(lb->DestroySelfThenWait());
  SceneObject* c = scene().CreateObject("c");
  auto* lc = c->AddComponent<Lifetime>();
  lc->StartSequence(lc->DeactivateSelfAndFinish());
  Frames(5);
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"before", "after"}));
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(TryFindObject("b"), nullptr);
  EXPECT_FALSE(c->ActiveSelf());
  a->SetActive(true);
  c->SetActive(true);
  Frames(3);
  EXPECT_EQ(Only("never").size(), 0u);
}

TEST_F(EngineTest, SequenceStartedOnAnInactiveObjectDoesNotRun) {
  SceneObject* o = scene().CreateObject("o");
  auto* s = o->AddComponent<Sequencer>();
  o->SetActive(false);
  s->StartSequence(s->EveryFrame(3));
  o->SetActive(true);
  Frames(5);
  EXPECT_TRUE(Only("frame@").empty());
}

}  // namespace
