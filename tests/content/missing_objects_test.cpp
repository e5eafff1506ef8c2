// A scene without an object the code looks up by name, or a tag no table declares, stops the scene
// that asks (as it is built, or where the behaviour first looks it up) with a message naming what
// is missing, instead of a null that goes wrong later.
#include <cctype>
#include <stdexcept>

#include "../support/GameFixture.h"
#include "content/EnemyTemplates.h"
#include "content/RoundTemplates.h"

namespace {

struct MissingCase {
  const char* what;
  // Builds (or breaks) the scene and does what looks the missing piece up.
  void (*provoke)(Engine&, Scene&);
  const char* message;
};

// "Level01" with one named object renamed away, then one copy of `tpl` spawned and a frame run.
void RoundWithout(Engine& engine, const char* name, const Template& tpl) {
  engine.LoadNow("Level01");
  engine.Frame(1.0 / 60);
  Scene& scene = engine.GetScene();
  scene.Find(name)->SetName(std::string(name) + " (gone)");
  scene.Instantiate(tpl, Vec3{6, 2, 0}, 0.f);
  engine.Frame(1.0 / 60);
}

const MissingCase kCases[] = {
    {"a scene builder's object",
     [](Engine& e, Scene&) {
       e.RegisterScene("Broken", [](Scene& s) { s.Find("BlackPhoto"); });
       e.LoadNow("Broken");
     },
     "the scene \"Broken\" has no object named \"BlackPhoto\""},
    {"a scene builder's child",
     [](Engine& e, Scene&) {
       e.RegisterScene("Broken", [](Scene& s) { s.CreateObject("Canvas")->FindChild("LostPanel/LostPanelScoreText"); });
       e.LoadNow("Broken");
     },
     "the object \"Canvas\" of the scene \"Broken\" has no child \"LostPanel/LostPanelScoreText\""},
    {"a tag by a name never declared",
     [](Engine& e, Scene&) {
       e.RegisterScene("Broken", [](Scene& s) { s.CreateObject("shot")->SetTag("Bulet"); });
       e.LoadNow("Broken");
     },
     "there is no tag named \"Bulet\""},
    {"a lookup by a tag name never declared", [](Engine&, Scene& s) { s.CountWithTag("RealEnemies"); },
     "there is no tag named \"RealEnemies\""},
    {"the running enemy's ship", [](Engine& e, Scene&) { RoundWithout(e, "Player", RunningEnemyTemplate()); },
     "the scene \"Level01\" has no object named \"Player\""},
    {"the shooting enemy's damage sound",
     [](Engine& e, Scene&) { RoundWithout(e, "PlayerDamageSound", ShootingEnemyTemplate()); },
     "the scene \"Level01\" has no object named \"PlayerDamageSound\""},
    {"the firing enemy's effects hub",
     [](Engine& e, Scene&) { RoundWithout(e, "EnemiesManager", FiringEnemyTemplate()); },
     "the scene \"Level01\" has no object named \"EnemiesManager\""},
    {"the suicide enemy's kill sound",
     [](Engine& e, Scene&) { RoundWithout(e, "DestroyEnemySound", SuisideEnemyTemplate()); },
     "the scene \"Level01\" has no object named \"DestroyEnemySound\""},
    {"the medkit's pop-ups", [](Engine& e, Scene&) { RoundWithout(e, "GameManager", MedkitTemplate()); },
     "the scene \"Level01\" has no object named \"GameManager\""},
    {"an enemy shot's ship", [](Engine& e, Scene&) { RoundWithout(e, "Player", ShootingEnemyBulletTemplate()); },
     "the scene \"Level01\" has no object named \"Player\""},
};

class MissingObjects : public GameFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingObjects, StopTheSceneWithTheMissingName) {
  const MissingCase& c = GetParam();
  try {
    c.provoke(engine, scene());
    FAIL() << c.what << ": nothing was refused";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), c.message) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Lookups, MissingObjects, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  bool up = true;
  for (const char* p = info.param.what; *p; ++p) {
    const auto ch = static_cast<unsigned char>(*p);
    if (std::isalnum(ch)) name += static_cast<char>(up ? std::toupper(ch) : ch);
    up = *p == ' ';
  }
  return name;
});

}  // namespace
