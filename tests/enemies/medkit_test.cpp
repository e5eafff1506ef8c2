// The medkit on the real "Level01" scene: the heal and its ceiling, who can take it, its lifetime.
#include "../support/GameFixture.h"
#include "play/GameManager.h"
#include "state/HealthScriptStatics.h"
#include "state/ScoresScriptStatics.h"

class MedkitTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Load("Level01");
    medkit = Get<GameManager>("GameManager")->medkitTemplate;
    SilenceSpawner();
    Step();
  }
  SceneObject* Kit() { return scene().Instantiate(medkit, Vec3{5, 3, 0}, 0.f); }
  Image* Bar() { return Find("HealthFill")->GetComponent<Image>(); }
  Template medkit;
};

TEST_F(MedkitTest, GivesFortyUpToAHundredWhateverTheFullHealth) {
  // The cap is 100 and not the full health: 30 + 40 = 70 passes a full health of 50, while 61 + 40
  // = 101 is cut to 100.
  const struct { float full, before, after; } rows[] = {{50, 30, 70}, {20, 80, 100}, {100, 100, 100}, {20, 61, 100}};
  for (auto r : rows) {
    SCOPED_TRACE(r.before);
    HealthScriptStatics::startingHealth = r.full;
    HealthScriptStatics::currentHelth = r.before;
    // The kit is destroyed when taken, so its serial is kept instead of the pointer.
    const uint64_t kit = Kit()->Serial();
    StepPhysics();
    const int sounds = Audio::PlayCount("medkit");
    // Pop-ups of earlier rows may still be showing, hence the difference.
    const size_t popUps = CountNamed("PopUpScore+20");
    Place("Ship", "Player", {5, 3}, 0.4f);
    StepPhysics();
    EXPECT_TRUE(Gone(kit));
    EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, r.after);
    EXPECT_EQ(Audio::PlayCount("medkit"), sounds + 1);
    EXPECT_EQ(CountNamed("PopUpScore+20"), popUps + 1);
    EXPECT_EQ(ScoresScriptStatics::scoreFloat, 0);  // no score for a medkit
    Destroy(Find("Ship"));
    Step();
    // At or above full health the bar is full and green.
    EXPECT_FLOAT_EQ(Bar()->fillAmount, 1);
    EXPECT_EQ(Bar()->color.g, 1);
    EXPECT_EQ(Bar()->color.r, 0);
    HealthScriptStatics::currentHelth = 20;  // keep the round going for the next row
    Step();
  }
}

TEST_F(MedkitTest, TakenByTheShipOrItsShieldOnlyAndGoneAfterTenSeconds) {
  HealthScriptStatics::currentHelth = 10;
  for (const char* tag : {"SomeThing", "Bullet", "RealEnemy"}) {
    SCOPED_TRACE(tag);
    SceneObject* kit = Kit();
    StepPhysics();
    SceneObject* other = Place("Other", tag, {5, 3}, 0.4f);
    StepPhysics();
    EXPECT_FALSE(kit->IsDestroyed());
    EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, 10);
    Destroy(other);
    // Removed untaken, or the next tag would meet two kits.
    Destroy(kit);
    Step();
  }
  const uint64_t kit = Kit()->Serial();
  StepPhysics();
  Place("Shield", "Shield", {5, 3}, 0.6f);
  StepPhysics();
  EXPECT_TRUE(Gone(kit));
  EXPECT_FLOAT_EQ(HealthScriptStatics::currentHelth, 50);
  Destroy(Find("Shield"));
  Step();

  Kit();
  Step();  // its first frame
  // The lifetime is measured from the kit's first frame, not from its creation.
  const double born = Time::time;
  RunUntil(born + 9.9);
  EXPECT_EQ(Count("Medkit"), 1u);
  RunUntil(born + 10.05);
  EXPECT_EQ(Count("Medkit"), 0u);
}
