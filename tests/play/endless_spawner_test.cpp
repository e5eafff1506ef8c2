// The endless spawner on the real "EndlessMode" scene: the difficulty rows, the hardening steps and
// their limits, the calls begun again after each step, and the pauses for a destroyed ship and
// for the freeze.
#include <map>
#include <vector>

#include "../support/GameFixture.h"
#include "enemies/PowerUps.h"
#include "play/GameManagerEM.h"
#include "state/GameManagerEMStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {

using EM = GameManagerEMStatics;
using Menu = StartSceneCanvasStatics;

// An inert stand-in for a spawned kind, so that nothing it does changes the round.
Template Probe(const std::string& name) {
  return {name, [](SceneObject&) {}};
}
const char* const kProbes[] = {"ProbeRunning", "ProbeShooting", "ProbeFiring", "ProbeSuiside", "ProbeMedkit"};

bool* FlagOf(const std::string& difficulty) {
  if (difficulty == "extreme") return &Menu::extreme;
  if (difficulty == "hard") return &Menu::hard;
  if (difficulty == "medium") return &Menu::medium;
  return &Menu::easy;
}

struct Periods {
  float running, shooting, firing, suiside;
};
Periods Now() { return {EM::runningEnemyRate, EM::shootingEnemyRate, EM::firirngEnemyRate, EM::suisideEnemyRate}; }

}  // namespace

class EndlessSpawnerTest : public GameFixture {
 protected:
  // "EndlessMode" for the given difficulty flags, with inert probes for the templates; its first
  // frame run, so the counter and the calls have begun. Returns the time of that set-up.
  double Begin(std::initializer_list<const char*> difficulties) {
    for (const char* d : difficulties) *FlagOf(d) = true;
    Load("EndlessMode");
    gm = Get<GameManagerEM>("GameManager");
    EXPECT_NE(gm, nullptr);
    gm->runningEnemy = Probe(kProbes[0]);
    gm->shootingEnemy = Probe(kProbes[1]);
    gm->firingEnemy = Probe(kProbes[2]);
    gm->suisideEnemy = Probe(kProbes[3]);
    gm->medkitTemplate = Probe(kProbes[4]);
    Step(dt);
    return Time::time;
  }
  // Steps until the seconds counter reaches `seconds` and the frame after it has run the checks.
  void RunToCount(float seconds) {
    while (gm->hardnessFloat < seconds) Step(dt);
    Step(dt);
  }
  // Game times at which a probe of this kind appeared, from the times recorded while stepping.
  std::vector<double> Arrivals(const std::string& probe, double until) {
    std::vector<double> at;
    size_t seen = CountNamed(probe);
    while (Time::time < until) {
      Step(dt);
      for (size_t n = CountNamed(probe); seen < n; ++seen) at.push_back(Time::time);
    }
    return at;
  }

  double dt = kFrame;
  GameManagerEM* gm = nullptr;
};

TEST_F(EndlessSpawnerTest, ExtremeRunningEnemiesComeAtHalfASecondThenEvery08UntilTheFirstStep) {
  const double begun = Begin({"extreme"});
  EXPECT_TRUE(Menu::EndlessModeIsOn);
  const std::vector<double> at = Arrivals("ProbeRunning", begun + 10.6);
  ASSERT_GE(at.size(), 13u);
  // 0.5, 1.3, ... 9.3 before the step at 10 s: twelve, each in the first frame at or after its time.
  for (int i = 0; i < 12; ++i) {
    EXPECT_GE(at[i] - begun, 0.5 + 0.8 * i - 1e-6) << i;
    EXPECT_LT(at[i] - begun, 0.5 + 0.8 * i + kFrame + 1e-6) << i;
  }
  // The step at 10 s begins the call again: its full first delay of 0.5 s, then 0.72 s periods.
  EXPECT_NEAR(EM::runningEnemyRate, 0.72f, 1e-5);
  EXPECT_GE(at[12] - begun, 10.5 - 1e-6);
  EXPECT_LT(at[12] - begun, 10.5 + 2 * kFrame + 1e-6);
  const std::vector<double> later = Arrivals("ProbeRunning", begun + 12.5);
  ASSERT_GE(later.size(), 2u);
  EXPECT_NEAR(later[1] - later[0], 0.72, kFrame + 1e-6);
}

// Each difficulty's periods after chosen steps (the step time follows from its intervals), from
// the first step to the floors; the easy row's first step meets its upper limits, the extreme
// firing period goes 6, 4, then 5 by its crossed limits.
struct StepRow {
  const char* difficulty;
  float first, next;
  Periods start;
  std::map<int, Periods> after;  // step number -> periods
};

TEST_F(EndlessSpawnerTest, PeriodsShortenAtTheirStepTimesToTheirLimits) {
  dt = 1.0 / 20;  // the counter's whole seconds are whole frames at this rate too
  // clang-format off
  const StepRow rows[] = {
      {"extreme", 10, 5, {0.8f, 5, 6, 8},
       {{1, {0.72f, 3, 4, 5}}, {2, {0.64f, 2.2f, 5, 4}}, {3, {0.56f, 2, 5, 4}}, {8, {0.16f, 2, 5, 4}},
        {9, {0.1f, 2, 5, 4}}, {10, {0.1f, 2, 5, 4}}}},
      {"hard", 15, 10, {1.2f, 7, 8, 9},
       {{1, {1.1f, 6, 7, 7}}, {2, {1.0f, 5, 6, 5}}, {3, {0.9f, 4, 5, 4}}, {5, {0.7f, 2, 5, 4}},
        {10, {0.2f, 2, 5, 4}}, {11, {0.1f, 2, 5, 4}}}},
      {"medium", 20, 15, {1.8f, 15, 30, 45},
       {{1, {1.7f, 12, 14, 15}}, {2, {1.6f, 11, 13, 13}}, {6, {1.2f, 7, 9, 5}}, {7, {1.1f, 6, 8, 4}},
        {10, {0.8f, 3, 5, 4}}, {11, {0.7f, 2, 5, 4}}, {16, {0.2f, 2, 5, 4}}, {17, {0.1f, 2, 5, 4}}}},
      {"easy", 25, 20, {2.2f, 17, 35, 50},
       {{1, {1.8f, 15, 17, 19}}, {2, {1.7f, 14, 16, 17}}, {8, {1.1f, 8, 10, 5}}, {9, {1.0f, 7, 9, 4}},
        {13, {0.6f, 3, 5, 4}}, {14, {0.5f, 2, 5, 4}}, {18, {0.1f, 2, 5, 4}}}},
  };
  // clang-format on
  for (const StepRow& row : rows) {
    SCOPED_TRACE(row.difficulty);
    Statics::ResetAll();
    Begin({row.difficulty});
    auto expect = [](const Periods& want, const char* when) {
      const Periods got = Now();
      EXPECT_NEAR(got.running, want.running, 1e-4) << when;
      EXPECT_NEAR(got.shooting, want.shooting, 1e-4) << when;
      EXPECT_NEAR(got.firing, want.firing, 1e-4) << when;
      EXPECT_NEAR(got.suiside, want.suiside, 1e-4) << when;
    };
    expect(row.start, "at the start");
    for (const auto& [step, periods] : row.after) {
      const float at = row.first + row.next * static_cast<float>(step - 1);
      RunToCount(at - 1);
      EXPECT_FLOAT_EQ(gm->startingTime, row.next * static_cast<float>(step - 1)) << "a second before step " << step;
      RunToCount(at);
      const std::string when = "step " + std::to_string(step) + " at " + std::to_string(at) + " s";
      expect(periods, when.c_str());
      EXPECT_FLOAT_EQ(gm->startingTime, row.next * static_cast<float>(step)) << when;
    }
  }
}

TEST_F(EndlessSpawnerTest, FreezingAndADestroyedShipStopEverySpawnWhileTheCounterAndHardeningGoOn) {
  for (bool freeze : {true, false}) {
    SCOPED_TRACE(freeze ? "frozen" : "ship destroyed");
    Statics::ResetAll();
    const double begun = Begin({"extreme"});
    // The freeze as the power-up runs it, long enough for the whole minute.
    auto* powerUps = Get<PowerUps>("PowerUps");
    if (freeze) powerUps->freezingTimeCounter = 1000;
    else PlayerScriptEMStatics::playerKilled = true;
    RunUntil(begun + 61);
    EXPECT_EQ(PowerUpsStatics::freezingBool, freeze);
    for (const char* probe : kProbes) EXPECT_EQ(CountNamed(probe), 0u) << probe;
    EXPECT_GE(gm->hardnessFloat, 60);
    EXPECT_NEAR(EM::runningEnemyRate, 0.1f, 1e-5) << "hardened all the same";
    powerUps->freezingTimeCounter = 0;
    PlayerScriptEMStatics::playerKilled = false;
    RunUntil(Time::time + 1);
    EXPECT_GT(CountNamed("ProbeRunning"), 0u) << "spawning resumes at the hardened period";
  }
}

TEST_F(EndlessSpawnerTest, ASecondRoundStartsFromTheSameTimingsAndACounterAtZero) {
  Begin({"medium"});
  RunToCount(36);
  ASSERT_NEAR(EM::runningEnemyRate, 1.6f, 1e-5);
  // The endless restart reloads the scene; the difficulty flag is still raised.
  ASSERT_TRUE(engine.LoadNow("EndlessMode"));
  gm = Get<GameManagerEM>("GameManager");
  EXPECT_EQ(gm->hardnessFloat, 0);
  EXPECT_EQ(gm->startingTime, 0);
  EXPECT_FLOAT_EQ(EM::runningEnemyRate, 1.8f);
  EXPECT_FLOAT_EQ(EM::shootingEnemyRate, 15);
  EXPECT_FLOAT_EQ(EM::shootingEnemyTime, 10);
}

TEST_F(EndlessSpawnerTest, TwoFlagsTakeTheLaterRowsTimingsAndTheEarlierRowsHardening) {
  Begin({"extreme", "easy"});
  EXPECT_FLOAT_EQ(EM::runningEnemyRate, 2.2f);
  EXPECT_FLOAT_EQ(EM::suisideEnemyTime, 17);
  RunToCount(10);  // extreme's first step: 2.2 - 0.08 limited to 1.8, 17 - 0.8 to 3, 35 - 0.8 to 4, 50 - 1.5 to 5
  EXPECT_FLOAT_EQ(EM::runningEnemyRate, 1.8f);
  EXPECT_FLOAT_EQ(EM::shootingEnemyRate, 3);
  EXPECT_FLOAT_EQ(EM::firirngEnemyRate, 4);
  EXPECT_FLOAT_EQ(EM::suisideEnemyRate, 5);
  RunToCount(25);  // extreme's steps at 15, 20, 25; easy's check never fires
  EXPECT_FLOAT_EQ(gm->startingTime, 20);
  EXPECT_NEAR(EM::runningEnemyRate, 1.8f - 3 * 0.08f, 1e-5);
}

TEST_F(EndlessSpawnerTest, WithoutADifficultyEveryPeriodIsZeroAndTheRoundStillRunsFrameAfterFrame) {
  Begin({});
  EXPECT_EQ(EM::runningEnemyRate, 0);
  const int64_t frames = Time::frameCount;
  Steps(300);
  EXPECT_EQ(Time::frameCount, frames + 300);
  // Each enemy call runs at most once a frame; the medkit keeps its minute.
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(CountNamed(kProbes[k]), 0u) << kProbes[k];
    EXPECT_LE(CountNamed(kProbes[k]), 301u) << kProbes[k];
  }
  EXPECT_EQ(CountNamed("ProbeMedkit"), 0u);
}
