// The career spawner on the real "Level01" scene: first spawns, silence at the round's end, spawn
// points and the fade-in decision.
#include <map>
#include <set>

#include "../support/GameFixture.h"
#include "play/GameManager.h"
#include "state/GameManagerStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

namespace {
// An inert stand-in for a spawned kind, so that nothing it does changes the round.
Template Probe(const std::string& name) {
  return {name, [](SceneObject&) {}};
}
const char* const kKinds[] = {"ProbeRunning", "ProbeShooting", "ProbeFiring", "ProbeSuiside", "ProbeMedkit"};
}  // namespace

class SpawnerTest : public GameFixture {
 protected:
  GameManager* LoadWithProbes() {
    Load("Level01");
    auto* gm = Get<GameManager>("GameManager");
    gm->runningEnemy = Probe(kKinds[0]);
    gm->shootingEnemy = Probe(kKinds[1]);
    gm->firingEnemy = Probe(kKinds[2]);
    gm->suisideEnemy = Probe(kKinds[3]);
    gm->medkitTemplate = Probe(kKinds[4]);
    return gm;
  }
};

TEST_F(SpawnerTest, FirstSpawnsComeAtTheirDelaysAndRunningEnemiesOnTheirEdges) {
  LoadWithProbes();
  Step();  // the round begins: the spawner's set-up runs in this first frame
  const double begun = Time::time;
  std::map<std::string, double> first;
  while (Time::time < begun + 61) {
    Step();
    for (const char* kind : kKinds)
      if (!first.count(kind) && CountNamed(kind) > 0) first[kind] = Time::time;
  }
  const std::map<std::string, double> expected = {
      {"ProbeRunning", 1.8}, {"ProbeShooting", 15}, {"ProbeFiring", 30}, {"ProbeSuiside", 45}, {"ProbeMedkit", 60}};
  for (auto& [kind, at] : expected) {
    ASSERT_TRUE(first.count(kind)) << kind;
    EXPECT_GE(first[kind] - begun, at - 1e-6) << kind;
    EXPECT_LT(first[kind] - begun, at + kFrame - 1e-6) << kind;
  }
  // One running enemy every 1.8 s: 33 by 61 s (1.8, 3.6, ... 59.4).
  EXPECT_EQ(CountNamed("ProbeRunning"), 33u);
  for (auto* o : scene().AllObjects()) {
    if (o->Name() != "ProbeRunning") continue;
    Vec3 p = o->Position();
    bool onSide = (p.x == 10 || p.x == -10) && p.y >= -4.5f && p.y <= 4.5f;
    bool onEdge = (p.y == 5.5f || p.y == -5.5f) && p.x == std::floor(p.x) && p.x >= -8 && p.x <= 7;
    EXPECT_TRUE(onSide || onEdge) << p.x << "," << p.y;
    EXPECT_EQ(p.z, 0);
  }
  // The medkit lands inside the arena.
  Vec3 kit = Find("ProbeMedkit")->Position();
  EXPECT_LE(std::abs(kit.x), 4.5f);
  EXPECT_LE(std::abs(kit.y), 4.5f);
}

TEST_F(SpawnerTest, NothingComesWhileTheShipIsBeatenOrTheLevelWon) {
  for (int flag = 0; flag < 2; ++flag) {
    SCOPED_TRACE(flag == 0 ? "playerKilled" : "playerWon");
    Statics::ResetAll();
    LoadWithProbes();
    Step();
    (flag == 0 ? PlayerScriptStatics::playerKilled : PlayerScriptStatics::playerWon) = true;
    RunUntil(Time::time + 61);
    for (const char* kind : kKinds) EXPECT_EQ(CountNamed(kind), 0u) << kind;
    auto* gm = Get<GameManager>("GameManager");
    EXPECT_TRUE(gm->IsInvoking("RunningEnemy"));
    EXPECT_TRUE(gm->IsInvoking("MedKit"));
    // Spawning resumes on the running schedule once the flag is cleared.
    PlayerScriptStatics::playerKilled = PlayerScriptStatics::playerWon = false;
    RunUntil(Time::time + 1.8);
    EXPECT_EQ(CountNamed("ProbeRunning"), 1u);
  }
}

TEST(SpawnPoints, EachKindEntersOnItsFourSidesWithWholeXOnTheEdges) {
  struct Row {
    const char* kind;
    GameManager::SpawnEdges edges;
  };
  const Row rows[] = {{"running", GameManager::kRunningEdges},
                      {"shooting", GameManager::kShootingEdges},
                      {"firing", GameManager::kFiringEdges},
                      {"suicide", GameManager::kSuisideEdges}};
  // The table of the four kinds as the rules give it, so that a wrong constant shows.
  const float expected[4][4] = {{10, 4.5f, 8, 5.5f}, {10, 5, 10, 5}, {17.98f, 4.5f, 8, 12.86f}, {10, 4.5f, 8, 7}};
  Random::Seed(3);
  for (int r = 0; r < 4; ++r) {
    const auto& e = rows[r].edges;
    SCOPED_TRACE(rows[r].kind);
    EXPECT_FLOAT_EQ(e.sideX, expected[r][0]);
    EXPECT_FLOAT_EQ(e.sideY, expected[r][1]);
    EXPECT_EQ(e.edgeX, static_cast<int>(expected[r][2]));
    EXPECT_FLOAT_EQ(e.edgeY, expected[r][3]);
    std::set<int> sides, edgeXs;
    for (int i = 0; i < 4000; ++i) {
      Vec3 p = GameManager::SpawnPoint(e);
      ASSERT_EQ(p.z, 0);
      // A shooting enemy's corner (x = -10, y = +-5) belongs to both a side and an edge.
      bool onEdge = (p.y == e.edgeY || p.y == -e.edgeY) && p.x == std::floor(p.x) && p.x >= -e.edgeX &&
                    p.x <= e.edgeX - 1;
      if (onEdge) {
        sides.insert(p.y > 0 ? 2 : 3);
        edgeXs.insert(static_cast<int>(p.x));
      } else {
        ASSERT_TRUE(p.x == e.sideX || p.x == -e.sideX) << p.x << "," << p.y;
        sides.insert(p.x > 0 ? 0 : 1);
        ASSERT_LE(std::abs(p.y), e.sideY);
      }
    }
    EXPECT_EQ(sides.size(), 4u);
    // Every whole x from -edgeX to edgeX - 1 comes up; +edgeX never does.
    EXPECT_EQ(edgeXs.size(), static_cast<size_t>(2 * e.edgeX));
    EXPECT_EQ(*edgeXs.begin(), -e.edgeX);
    EXPECT_EQ(*edgeXs.rbegin(), e.edgeX - 1);
  }
}

TEST_F(SpawnerTest, FadeInRunsWhenEnteredFromTheMenuOrTheLostPanel) {
  struct Row {
    bool start, lost;
    bool fades;
    bool startAfter, lostAfter;
  };
  const Row rows[] = {
      {false, false, false, false, false},
      {true, false, true, false, false},
      {false, true, true, false, false},
      {true, true, true, false, true},  // only the flag that decided is cleared
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "start " << r.start << " lost " << r.lost);
    Statics::ResetAll();
    StartSceneCanvasStatics::startPanelWasTrue = r.start;
    MainSceneCanvasStatics::lostPanelWasTrue = r.lost;
    Load("Level01");
    auto* black = Find("BlackPhoto")->GetComponent<SpriteRenderer>();
    black->color = {0.2f, 0.3f, 0.4f, 0.5f};  // the fade starts from full black whatever the scene left
    Step();
    EXPECT_EQ(StartSceneCanvasStatics::startPanelWasTrue, r.startAfter);
    EXPECT_EQ(MainSceneCanvasStatics::lostPanelWasTrue, r.lostAfter);
    if (r.fades) {
      EXPECT_GT(black->color.a, 0.9f);
      const double begun = Time::time;
      RunUntil(begun + 0.2);
      EXPECT_NEAR(black->color.a, 0.5f, 0.1f);
      RunUntil(begun + 0.45);
      EXPECT_EQ(black->color.a, 0);
      EXPECT_FLOAT_EQ(black->color.r, 0.2f);
    } else {
      EXPECT_FLOAT_EQ(black->color.a, 0.5f);
    }
  }
}
