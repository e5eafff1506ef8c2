// A career round on the real "Level01" scene with the spawner silenced, the ship parked at the
// centre with plenty of health and a kill target out of reach, so that a test places its own
// enemies and reads what each of their ends changed.
#pragma once
#include <ostream>

#include "../support/GameFixture.h"
#include "content/EnemyTemplates.h"
#include "enemies/PowerUps.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/ScoresScriptStatics.h"

// What a kill or a hit changed, read as differences from a snapshot.
struct Tally {
  float score, kills, levelKills, earnings, money, health;
  int killSounds, damageSounds;

  // clang-format off
  static Tally Now() {
    return {ScoresScriptStatics::scoreFloat,          ScoresScriptStatics::totalKillsNumber,
            LevelsScriptStatics::killsNumPerGame,     LevelsScriptStatics::enemiesEarnedMoneyPerGame,
            MoneyScriptStatics::MoneyAmount,          HealthScriptStatics::currentHelth,
            Audio::PlayCount("kill"),                 Audio::PlayCount("player_damage")};
  }
  Tally operator-(const Tally& o) const {
    return {score - o.score, kills - o.kills, levelKills - o.levelKills, earnings - o.earnings,
            money - o.money, health - o.health, killSounds - o.killSounds, damageSounds - o.damageSounds};
  }
  // clang-format on
};

class EnemyRound : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Load("Level01");
    Step();
    SilenceSpawner();
    LevelsScriptStatics::wantedKilledEnemiesNum = 1000;
    HealthScriptStatics::currentHelth = 1000;
    ship()->SetPosition({0, 0, 0});
    Step();
  }

  SceneObject* ship() { return Find("Player"); }
  PowerUps* powerUps() { return Get<PowerUps>("PowerUps"); }

  // A copy of a template at a point, started by the frame that follows.
  SceneObject* Spawn(const Template& tpl, Vec2 at) { return scene().Instantiate(tpl, Vec3{at.x, at.y, 0}, 0.f); }

  // `n` objects with `tag` lying on `target`: each touches it at the next physics step.
  void TouchWith(SceneObject* target, const std::string& tag, int n = 1) {
    for (int i = 0; i < n; ++i) Place("Probe" + tag, tag, target->Position().XY(), 0.1f);
  }

  // Makes the shield or the freeze run, as their buttons do.
  void Shield() { powerUps()->ShieldButton(); }
  void Freeze() { powerUps()->FreezingButton(); }
};

// How an enemy ends, in the route tables.
enum class End { Shots, Shield, Rocket, Ram };
inline const char* NameOf(End e) {
  switch (e) {
    case End::Shots: return "shots";
    case End::Shield: return "shield";
    case End::Rocket: return "rocket";
    default: return "ram";
  }
}

// What the route tables need of an enemy kind.
struct Kind {
  Template tpl;
  int hitsToKill;
  const char* popUp;   // name of the pop-up copies it leaves
  const char* effect;  // name of the effect copies its end shows
};

struct RouteRow {
  End end;
  Tally want;  // `health` is the change of health
  int popUps, effects;
  float healthSlack;  // flames an enemy sprays in its last step may add a little
};

inline std::ostream& operator<<(std::ostream& os, const RouteRow& r) { return os << NameOf(r.end); }
// Test names for a table of routes: the end each row takes.
inline std::string RouteName(const ::testing::TestParamInfo<RouteRow>& info) { return NameOf(info.param.end); }

// One row of a kind's route table per test.
class RouteRound : public EnemyRound, public ::testing::WithParamInterface<RouteRow> {
 protected:
  // Places the enemy away from the ship, lets it start, then ends it the given way and lets the
  // frames of its death pass. Returns what changed.
  Tally RunEnd(const Kind& kind, End end) {
    SceneObject* enemy = Spawn(kind.tpl, {6, 0});
    Step();
    Tally before = Tally::Now();
    switch (end) {
      case End::Shots: TouchWith(enemy, "Bullet", kind.hitsToKill); break;
      case End::Rocket: TouchWith(enemy, "Rockets"); break;
      case End::Shield:
        Shield();
        enemy->SetPosition({1.2f, 0, 0});  // inside the shield, clear of the ship
        break;
      case End::Ram: enemy->SetPosition({0.3f, 0, 0}); break;
    }
    StepPhysics();
    Steps(6);
    return Tally::Now() - before;
  }

  void CheckRoute(const Kind& kind) {
    const RouteRow& row = GetParam();
    Tally got = RunEnd(kind, row.end);
    EXPECT_EQ(CountNamed(kind.tpl.name), 0u) << "the enemy is gone";
    EXPECT_FLOAT_EQ(got.score, row.want.score);
    EXPECT_FLOAT_EQ(got.kills, row.want.kills);
    EXPECT_FLOAT_EQ(got.levelKills, row.want.levelKills);
    EXPECT_FLOAT_EQ(got.earnings, row.want.earnings);
    EXPECT_FLOAT_EQ(got.money, row.want.money);
    EXPECT_NEAR(got.health, row.want.health, row.healthSlack + 1e-4f);
    EXPECT_EQ(got.killSounds, row.want.killSounds);
    EXPECT_EQ(got.damageSounds, row.want.damageSounds);
    EXPECT_EQ(CountNamed(kind.popUp), static_cast<size_t>(row.popUps));
    EXPECT_EQ(CountNamed(kind.effect), static_cast<size_t>(row.effects));
    EXPECT_EQ(CountNamed("ProbeBullet") + CountNamed("ProbeRockets"), 0u) << "shots and rockets are spent";
  }
};
