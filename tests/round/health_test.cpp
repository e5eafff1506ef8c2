// Health, the health bar and the two ends of a career round, on the real "Level01" scene.
#include "../support/GameFixture.h"
#include "round/HealthScript.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"

class HealthTest : public GameFixture {};

TEST_F(HealthTest, Level01LoadsWithItsParts) {
  Load("Level01");
  Step();
  for (const char* name : {"Player", "GameManager", "EnemiesManager", "PlayerDamageSound", "DestroyEnemySound",
                           "TakeHealthSound", "BlackPhoto", "Canvas"})
    EXPECT_NE(Find(name), nullptr) << name;
  for (const char* panel : {"LostPanel", "WonPanel", "AfterAdPanel"}) {
    SceneObject* p = Find("Canvas")->FindChild(panel);
    ASSERT_NE(p, nullptr) << panel;
    EXPECT_FALSE(p->ActiveSelf()) << panel;
  }
  EXPECT_TRUE(StartSceneCanvasStatics::CareerModeIsOn);
  EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, 20);
}
