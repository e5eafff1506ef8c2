// Sequences that await sub-sequences and tweens: the frames they go on in, the exact t a tween
// hands its step in each frame (against the hand-written loop it replaces), and sub-sequences
// ending with their parent and their owner.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"

namespace {

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount); }

// Sets a flag when the coroutine frame that holds it is freed.
struct FreedFlag {
  bool* flag;
  ~FreedFlag() { *flag = true; }
};

struct Step {
  int64_t frame;
  double time;
  float t;
  bool operator==(const Step&) const = default;
};

struct Steps {
  std::vector<Step> steps;
  std::optional<Step> end;  // the frame and time the code after the loop ran at
};

class Nester : public Behaviour {
 public:
  Sequence Leaf() {
    Note(At("leaf.begin"));
    co_await NextFrame{};
    co_await NextFrame{};
    Note(At("leaf.end"));
  }
  Sequence Middle() {
    Note(At("middle.begin"));
    co_await WaitSeconds{0.1f};
    Note(At("middle.waited"));
    co_await Leaf();
    Note(At("middle.end"));
  }
  Sequence Instant() {
    Note(At("instant"));
    co_return;
  }
  Sequence Outer() {
    Note(At("outer.begin"));
    co_await Instant();
    co_await Middle();
    Note(At("outer.end"));
    co_await NextFrame{};
    Note(At("outer.last"));
  }

  // The loop every fade and flash was written as before tweens, kept here as the reference.
  Sequence HandWritten(float seconds, Steps* out) {
    const double start = Time::time;
    while (Time::time < start + seconds) {
      out->steps.push_back({Time::frameCount, Time::time, static_cast<float>((Time::time - start) / seconds)});
      co_await NextFrame{};
    }
    out->end = Step{Time::frameCount, Time::time, 1};
  }
  Sequence Tweened(float seconds, Steps* out) {
    co_await Tween(seconds, [out](float t) { out->steps.push_back({Time::frameCount, Time::time, t}); });
    out->end = Step{Time::frameCount, Time::time, 1};
  }

  Sequence Holder(bool* parentFreed, bool* childFreed) {
    FreedFlag guard{parentFreed};
    co_await Looping(childFreed);
    Note("parent went on");
  }
  Sequence Looping(bool* freed) {
    FreedFlag guard{freed};
    for (;;) {
      co_await NextFrame{};
      Note("child tick");
    }
  }

  Sequence DeactivatesInChild() {
    co_await EndsObjectAndFinishes();
    Note("parent to its next wait");
    co_await NextFrame{};
    Note("never");
  }
  Sequence EndsObjectAndFinishes() {
    co_await NextFrame{};
    Object().SetActive(false);
  }
};

TEST_F(EngineTest, ParentGoesOnInTheStepItsSubSequenceEnds) {
  auto* n = scene().CreateObject("n")->AddComponent<Nester>();
  Frames(1);
  n->StartSequence(n->Outer());
  Frames(12);  // 0.02 s frames: the 0.1 s wait is five frames
  EXPECT_EQ(EventLog(),
            (std::vector<std::string>{"outer.begin@1", "instant@1", "middle.begin@1", "middle.waited@6", "leaf.begin@6",
                                      "leaf.end@8", "middle.end@8", "outer.end@8", "outer.last@9"}));
}

struct TweenCase {
  const char* name;
  float seconds;
  int framesPerSecond;
  float timeScale;
};

class Tweens : public EngineTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(Tweens, StepTheSameFramesAndValuesAsTheLoopTheyReplace) {
  const TweenCase c = GetParam();
  auto* n = scene().CreateObject("n")->AddComponent<Nester>();
  const double dt = 1.0 / c.framesPerSecond;
  Frames(3, dt);  // start from inside a running clock
  Time::timeScale = c.timeScale;
  Steps loop, tween;
  const double start = Time::time;
  const int64_t startFrame = Time::frameCount;
  n->StartSequence(n->HandWritten(c.seconds, &loop));
  n->StartSequence(n->Tweened(c.seconds, &tween));
  Frames(2 * c.framesPerSecond, dt);

  ASSERT_TRUE(loop.end.has_value());
  EXPECT_EQ(tween.end, loop.end);
  EXPECT_EQ(tween.steps, loop.steps);
  // Spelled out: one step a frame from the start frame with t 0, each at a time short of the end,
  // and the end in the first frame whose time has reached it.
  ASSERT_TRUE(tween.end.has_value());
  EXPECT_GE(tween.end->time, start + c.seconds);
  if (c.seconds == 0) {
    EXPECT_TRUE(tween.steps.empty());
    EXPECT_EQ(tween.end->frame, startFrame);  // nothing to wait for: it goes on at once
    return;
  }
  ASSERT_FALSE(tween.steps.empty());
  EXPECT_EQ(tween.steps.front(), (Step{startFrame, start, 0.f}));
  for (size_t i = 0; i < tween.steps.size(); ++i) {
    EXPECT_EQ(tween.steps[i].frame, startFrame + static_cast<int64_t>(i));
    EXPECT_LT(tween.steps[i].time, start + c.seconds);
    EXPECT_LE(tween.steps[i].t, 1.f);  // a time a hair short of the end may round to 1 as a float
  }
  EXPECT_EQ(tween.end->frame, tween.steps.back().frame + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Tweens,
    ::testing::Values(TweenCase{"flash_70ms_60fps", 0.07f, 60, 1}, TweenCase{"fade_400ms_60fps", 0.4f, 60, 1},
                      TweenCase{"fade_400ms_144fps", 0.4f, 144, 1}, TweenCase{"half_second_30fps", 0.5f, 30, 1},
                      TweenCase{"fade_400ms_half_speed", 0.4f, 60, 0.5f}, TweenCase{"zero_length", 0, 60, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, PausedTweenHoldsItsValueAndGoesOnWhenTimeRuns) {
  auto* n = scene().CreateObject("n")->AddComponent<Nester>();
  Frames(1);
  Steps tween;
  n->StartSequence(n->Tweened(0.1f, &tween));
  Frames(2);  // t 0, then 0.2
  Time::timeScale = 0;
  Frames(30);
  EXPECT_FALSE(tween.end.has_value());
  ASSERT_EQ(tween.steps.size(), 33u);  // one step a frame, paused or not
  for (size_t i = 2; i < tween.steps.size(); ++i) EXPECT_EQ(tween.steps[i].t, tween.steps[2].t) << i;
  Time::timeScale = 1;
  Frames(10);
  EXPECT_TRUE(tween.end.has_value());
}

TEST_F(EngineTest, TweenHandsTheBlendOfItsEndsByT) {
  auto* n = scene().CreateObject("n")->AddComponent<Nester>();
  Frames(1);
  const double start = Time::time;
  std::vector<std::pair<double, Color>> seen;
  n->StartSequence(Tween(Color::Red(), Color::White(), 0.09f, [&seen](Color c) { seen.emplace_back(Time::time, c); }));
  Frames(10);
  ASSERT_EQ(seen.size(), 5u);  // 0.09 s of 0.02 s frames
  EXPECT_EQ(seen[0].second, Color::Red());
  for (auto [time, color] : seen) {
    const float t = static_cast<float>((time - start) / 0.09f);
    EXPECT_EQ(color, mathf::Lerp(Color::Red(), Color::White(), t)) << time;
  }
}

struct Ending {
  const char* name;
  void (*end)(SceneObject* owner, Nester* nester);
};

class SubSequenceEnds : public EngineTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(SubSequenceEnds, WithItsParentAndItsOwner) {
  SceneObject* o = scene().CreateObject("o");
  auto* n = o->AddComponent<Nester>();
  bool parentFreed = false, childFreed = false;
  n->StartSequence(n->Holder(&parentFreed, &childFreed));
  Frames(3);
  ASSERT_EQ(Only("child tick").size(), 3u);
  GetParam().end(o, n);
  Frames(1);
  EXPECT_TRUE(parentFreed);
  EXPECT_TRUE(childFreed);
  const size_t ticks = Only("child tick").size();
  if (TryFindObject("o")) o->SetActive(true);  // coming back revives neither
  Frames(5);
  EXPECT_EQ(Only("child tick").size(), ticks);
  EXPECT_TRUE(Only("parent went on").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SubSequenceEnds,
    ::testing::Values(Ending{"owner_destroyed", [](SceneObject* o, Nester*) { Destroy(o); }},
                      Ending{"owner_deactivated", [](SceneObject* o, Nester*) { o->SetActive(false); }},
                      Ending{"sequences_stopped", [](SceneObject*, Nester* n) { n->StopAllSequences(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, SubSequenceThatEndsItsObjectLetsTheParentRunToItsNextWaitOnly) {
  SceneObject* o = scene().CreateObject("o");
  auto* n = o->AddComponent<Nester>();
  n->StartSequence(n->DeactivatesInChild());
  Frames(3);
  EXPECT_FALSE(o->ActiveSelf());
  o->SetActive(true);
  Frames(3);
  // As the same lines written in the parent would: the rest of that step runs, then nothing.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"parent to its next wait"}));
}

}  // namespace
