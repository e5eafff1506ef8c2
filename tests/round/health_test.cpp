// Health, the health bar and the two ends of a career round, on the real "Level01" scene.
#include "../support/GameFixture.h"
#include "play/GameManager.h"
#include "round/HealthScript.h"
#include "round/HealthScriptEM.h"
#include "state/AdsManagerStatics.h"
#include "state/Cursors.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

// The rounds here are driven through shared statics: a test loads the career scene, writes health,
// kill counts or mode flags by hand, and lets frames run so that the scripts react. The outcome is
// read back from the killed and won flags, the panels and the objects left in the arena. Statics
// outlive a scene, so the tests that load several rounds in a loop reset them before each load.
class HealthTest : public GameFixture {
 protected:
  void LoadRound() {
    Load("Level01");
    // Read while the spawner is still as the scene loaded it. The ram and kill tests place their
    // enemies from this template once the spawner is silent.
    running = Get<GameManager>("GameManager")->runningEnemy;
    SilenceSpawner();
    Step();
  }
  SceneObject* Panel(const char* name) { return Find("Canvas")->FindChild(name); }
  Image* Bar() { return Find("HealthFill")->GetComponent<Image>(); }
  // One of each kind of thing a round's end clears away.
  std::vector<SceneObject*> Litter() {
    // The corners keep the four apart from one another. A round's end only deactivates these
    // objects, so the returned pointers can still be asked for ActiveSelf afterwards; a medkit is
    // destroyed instead and is tracked by its serial.
    return {Place("E", "Enemy", {3, 3}), Place("R", "RealEnemy", {-3, 3}), Place("B", "Bullet", {3, -3}),
            Place("P", "PopUpScore", {-3, -3})};
  }
  Template running;
};

TEST_F(HealthTest, Level01LoadsWithItsParts) {
  LoadRound();
  for (const char* name : {"Player", "GameManager", "EnemiesManager", "PlayerDamageSound", "DestroyEnemySound",
                           "TakeHealthSound", "BlackPhoto", "Canvas"})
    EXPECT_NE(Find(name), nullptr) << name;
  for (const char* panel : {"LostPanel", "WonPanel", "AfterAdPanel"}) {
    SceneObject* p = Panel(panel);
    ASSERT_NE(p, nullptr) << panel;
    EXPECT_FALSE(p->ActiveSelf()) << panel;
  }
  // The load and its first frame raise the career flag, so tests of endless behaviour have to flip
  // the mode flags after LoadRound.
  EXPECT_TRUE(StartSceneCanvasStatics::CareerModeIsOn);
  EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, 20);
}

TEST_F(HealthTest, FullHealthComesFromTheHealthLevelOfTheSkinInUse) {
  // Fractions of a level are cut off, not rounded up: 4.99 still gives 70 and 5 gives 100. In the
  // row {10, 0.5, 20} cursor 10 is below level 1 and changes nothing, so the 20 comes from cursor
  // 2 at level 1. In the last row no cursor is in use and the 33 set beforehand stays.
  const struct {
    int inUse;  // the highest-numbered cursor marked in use; cursor 2 (level 1) is marked too, 0 none
    float level, full;
  } rows[] = {{3, 1, 20},      {3, 2.5f, 40}, {4, 3.5f, 50},  {4, 4, 70},
              {10, 4.99f, 70}, {10, 5, 100},  {10, 0.5f, 20}, {0, 5, 33}};
  for (auto r : rows) {
    SCOPED_TRACE(r.level);
    // Clears the marks of the row before; cursor 10 left in use would spoil the last row, which
    // expects none.
    Statics::ResetAll();
    loadSavedProgress = false;
    HealthScriptStatics::startingHealth = 33;  // what a level below 1 leaves in place
    // Cursor 1 is unmarked as well, so that the row with 0 really has no cursor in use.
    cursors::UseInt(1) = 0;
    cursors::HT(2) = 1;
    if (r.inUse) {
      cursors::UseInt(2) = 2;
      cursors::UseInt(r.inUse) = 2;
      cursors::HT(r.inUse) = r.level;
    }
    // The marks and levels must be in place by now, because full health is worked out during the
    // load and its first frame.
    LoadRound();
    EXPECT_FLOAT_EQ(HealthScriptStatics::startingHealth, r.full);
    EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, r.full);
  }
}

TEST_F(HealthTest, BarColoursChangeAtTheQuarterMarks) {
  LoadRound();
  // With a full health of 100 the health values below read directly as percentages.
  HealthScriptStatics::startingHealth = 100;
  const Color green = Color::Bytes(0, 255, 0), amber = Color::Bytes(250, 200, 0), orange = Color::Bytes(255, 100, 0),
              red = Color::Bytes(255, 0, 0);
  // A mark belongs to the colour below it: 75.01 is green and 75 amber, 50 is orange, 25 is red.
  // Health above full, 130 of 100, fills the bar to 1 and no further.
  const struct {
    float health;
    Color color;
    float fill;
  } rows[] = {{130, green, 1},           {100, green, 1},          {75.01f, green, 0.7501f},
              {75, amber, 0.75f},        {50.01f, amber, 0.5001f}, {50, orange, 0.5f},
              {25.01f, orange, 0.2501f}, {25, red, 0.25f},         {1, red, 0.01f}};
  for (auto r : rows) {
    SCOPED_TRACE(r.health);
    HealthScriptStatics::currentHelth = r.health;
    Step();
    EXPECT_EQ(Bar()->color.r, r.color.r);
    EXPECT_EQ(Bar()->color.g, r.color.g);
    EXPECT_EQ(Bar()->color.b, r.color.b);
    EXPECT_EQ(Bar()->color.a, 1);
    EXPECT_NEAR(Bar()->fillAmount, r.fill, 1e-5);
  }
  EXPECT_FALSE(MainSceneCanvasStatics::lostPanelIsTrue);
}

TEST_F(HealthTest, DefeatAtZeroOrBelowStopsTheRoundAndClearsTheArena) {
  // The third value is the counter-case: 0.01 is still alive, so every expectation built on lost
  // turns round.
  for (float health : {0.f, -5.f, 0.01f}) {
    SCOPED_TRACE(health);
    Statics::ResetAll();
    LoadRound();
    std::vector<SceneObject*> litter = Litter();
    // Only the serial is kept, since the medkit is destroyed at a defeat and a pointer to it would
    // dangle.
    const uint64_t kit = Place("Kit", "Medkit", {1, 1})->Serial();
    HealthScriptStatics::currentHelth = health;
    Step();
    const bool lost = health <= 0;
    EXPECT_EQ(MainSceneCanvasStatics::lostPanelIsTrue, lost);
    EXPECT_EQ(PlayerScriptStatics::playerKilled, lost);
    // In a career round the defeat stops only the career ship; the endless flag stays down.
    EXPECT_FALSE(PlayerScriptEMStatics::playerKilled);
    EXPECT_EQ(Panel("LostPanel")->ActiveSelf(), lost);
    EXPECT_FALSE(Panel("WonPanel")->ActiveSelf());
    EXPECT_EQ(Gone(kit), lost);
    for (SceneObject* o : litter) EXPECT_EQ(o->ActiveSelf(), !lost) << o->Tag();
    if (lost) {
      EXPECT_EQ(Bar()->fillAmount, 0);
      EXPECT_EQ(Bar()->color.g, 0);
      // What comes later is removed at once, every frame while the round stays lost.
      SceneObject* lateShot = Place("Late", "Bullet", {0, 2});
      const uint64_t lateKit = Place("LateKit", "Medkit", {2, 0})->Serial();
      Step();
      EXPECT_FALSE(lateShot->ActiveSelf());
      EXPECT_TRUE(Gone(lateKit));
      EXPECT_FALSE(PlayerScriptStatics::playerWon);
    }
  }
}

TEST_F(HealthTest, ARamLargerThanWhatIsLeftIsADefeat) {
  LoadRound();
  HealthScriptStatics::currentHelth = 5;
  // The enemy is destroyed by its own ram, so its serial is taken at once for the check with Gone.
  const uint64_t enemy = scene().Instantiate(running, Vec3{1.5f, 0, 0}, 0.f)->Serial();
  RunUntil(Time::time + 0.5);
  EXPECT_TRUE(Gone(enemy));
  // The ram costs 10, and health is not held at 0: 5 - 10 leaves -5, which the defeat check must
  // accept as well as an exact 0.
  EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, -5);
  EXPECT_TRUE(PlayerScriptStatics::playerKilled);
  EXPECT_TRUE(Panel("LostPanel")->ActiveSelf());
}

TEST_F(HealthTest, TheKillThatReachesTheTargetWinsBeforeTheLevelCountResets) {
  LoadRound();
  ASSERT_FLOAT_EQ(LevelsScriptStatics::wantedKilledEnemiesNum, 2);
  // One kill short of the first level's target of 2, so the single shot below decides the round.
  LevelsScriptStatics::killsNumPerGame = 1;
  std::vector<SceneObject*> litter = Litter();
  SceneObject* enemy = scene().Instantiate(running, Vec3{-6, 3, 0}, 0.f);
  StepPhysics();
  // The enemy's position is read after a physics step, so the shot is put where the enemy is now.
  // The next physics step lets them meet, and the frame after it lets the scripts see the second
  // kill.
  Place("Shot", "Bullet", enemy->Position().XY(), 0.2f);
  StepPhysics();
  Step();
  EXPECT_TRUE(PlayerScriptStatics::playerWon);
  EXPECT_TRUE(MainSceneCanvasStatics::wonPanelIsTrue);
  EXPECT_TRUE(Panel("WonPanel")->ActiveSelf());
  EXPECT_FALSE(Panel("LostPanel")->ActiveSelf());
  // The level routine ran after the check in the same frame: it took the win and reset the count.
  EXPECT_FLOAT_EQ(LevelsScriptStatics::killsNumPerGame, 0);
  EXPECT_FLOAT_EQ(LevelsScriptStatics::wantedKilledEnemiesNum, 5);
  for (SceneObject* o : litter) EXPECT_FALSE(o->ActiveSelf()) << o->Tag();
}

TEST_F(HealthTest, ALastKillAndAFatalBlowInOneFrameOpenBothPanels) {
  LoadRound();
  // Equals the first level's target of 2, so the win and the defeat both fall due in the next
  // frame. Neither check cuts the other off, and both flags go up.
  LevelsScriptStatics::killsNumPerGame = 2;
  HealthScriptStatics::currentHelth = -1;
  Step();
  EXPECT_TRUE(MainSceneCanvasStatics::lostPanelIsTrue);
  EXPECT_TRUE(MainSceneCanvasStatics::wonPanelIsTrue);
  EXPECT_TRUE(PlayerScriptStatics::playerKilled);
  EXPECT_TRUE(PlayerScriptStatics::playerWon);
  EXPECT_TRUE(Panel("WonPanel")->ActiveSelf());
}

TEST_F(HealthTest, EndlessRoundsNeverWinAndStopTheEndlessShip) {
  LoadRound();
  StartSceneCanvasStatics::CareerModeIsOn = false;
  StartSceneCanvasStatics::EndlessModeIsOn = true;
  LevelsScriptStatics::wantedKilledEnemiesNum = 2;
  // Far past the target of 2: in a career round this would win at once, so only the mode flags
  // hold the win back.
  LevelsScriptStatics::killsNumPerGame = 50;
  Steps(3);
  EXPECT_FALSE(PlayerScriptStatics::playerWon);
  EXPECT_FALSE(Panel("WonPanel")->ActiveSelf());
  HealthScriptStatics::currentHelth = 0;
  Step();
  // The career scene's health script picks the ship by mode: with the endless flag up it stops the
  // endless ship and leaves the career one alone.
  EXPECT_TRUE(PlayerScriptEMStatics::playerKilled);
  EXPECT_FALSE(PlayerScriptStatics::playerKilled);
  EXPECT_TRUE(Panel("LostPanel")->ActiveSelf());
}

TEST_F(HealthTest, ContinueAfterTheAdvertRefillsHealthAndTheRoundGoesOn) {
  LoadRound();
  std::vector<SceneObject*> litter = Litter();
  HealthScriptStatics::currentHelth = -10;
  Step();
  ASSERT_TRUE(PlayerScriptStatics::playerKilled);
  Panel("AfterAdPanel")->SetActive(true);
  AdsManagerStatics::rewardedAdIsRunning = true;
  // The career defeat did not raise this flag. It is set by hand, like the advert flag, so that
  // the button has something to clear.
  PlayerScriptEMStatics::playerKilled = true;
  Get<HealthScript>("HealthManager")->AfterAdPanelButton();
  EXPECT_FALSE(MainSceneCanvasStatics::lostPanelIsTrue);
  EXPECT_FALSE(PlayerScriptStatics::playerKilled);
  EXPECT_FALSE(PlayerScriptEMStatics::playerKilled);
  EXPECT_FALSE(AdsManagerStatics::rewardedAdIsRunning);
  EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, 20);
  EXPECT_FALSE(Panel("AfterAdPanel")->ActiveSelf());
  EXPECT_FALSE(Panel("LostPanel")->ActiveSelf());
  // Further frames run the defeat check again. Had health stayed at -10, the lost panel would open
  // once more.
  Steps(3);
  EXPECT_FALSE(Panel("LostPanel")->ActiveSelf());
  for (SceneObject* o : litter) EXPECT_FALSE(o->ActiveSelf()) << o->Tag();  // they stay gone
}

TEST_F(HealthTest, EndlessTwinKeepsItsOwnHealthAndStopsTheCareerFlag) {
  LoadRound();
  // A value that must not survive: the twin's first frame replaces 70 with the 20 of the skin in
  // use.
  HealthScriptEMStatics::startingHealth = 70;
  SceneObject* o = scene().CreateObject("EndlessHealth");
  auto* twin = o->AddComponent<HealthScriptEM>();
  SceneObject* bar = scene().CreateObject("TwinBar");
  // The component is added in code, so its references are filled in by hand before the first Step
  // runs it.
  twin->healthFill = bar->AddComponent<Image>();
  twin->lostPanel = Panel("LostPanel");
  twin->afterAdPanel = Panel("AfterAdPanel");
  StartSceneCanvasStatics::CareerModeIsOn = false;
  StartSceneCanvasStatics::EndlessModeIsOn = true;
  Step();
  EXPECT_FLOAT_EQ(HealthScriptEMStatics::currentHelth, 20);  // full health from the skin in use
  EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, 20);
  HealthScriptEMStatics::currentHelth = 5;
  Step();
  EXPECT_EQ(twin->healthFill->color.r, 1);  // 5 of 20: red
  // Only the twin's health drops. The career health is still 20, so the defeat that follows can
  // come from the twin alone.
  HealthScriptEMStatics::currentHelth = 0;
  Step();
  EXPECT_TRUE(PlayerScriptStatics::playerKilled);
  EXPECT_FALSE(PlayerScriptEMStatics::playerKilled);  // the career twin's own check is not reached
  EXPECT_TRUE(Panel("LostPanel")->ActiveSelf());
  twin->AfterAdPanelButton();
  EXPECT_FALSE(PlayerScriptStatics::playerKilled);
  EXPECT_FLOAT_EQ(HealthScriptEMStatics::currentHelth, 20);
}
