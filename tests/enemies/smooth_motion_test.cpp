// A career round drawn at the display rates players have: the enemies that move in physics steps
// and the ship steered toward a held pointer show motion in every drawn frame.
#include <cmath>

#include "../support/PoseRecorder.h"
#include "enemy_round.h"
#include "play/PlayerScript.h"
#include "state/OptionsScriptStatics.h"

namespace {

class SmoothMotionTest : public EnemyRound {
 protected:
  void TearDown() override {
    engine.renderer = nullptr;
    EnemyRound::TearDown();
  }
};

TEST_F(SmoothMotionTest, EnemiesAndTheSteeredShipMoveInEveryDrawnFrame) {
  for (int fps : {60, 120, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    const double dt = 1.0 / fps;
    OptionsScriptStatics::AnalogControls = 1;
    PoseRecorder recorder;
    engine.renderer = &recorder;
    ship()->SetPosition({-6, 0, 0});
    SceneObject* running = Spawn(RunningEnemyTemplate(), {-6, 4.5f});
    SceneObject* shooting = Spawn(ShootingEnemyTemplate(), {7, -4.5f});
    for (SceneObject* o : {running, shooting, ship()})
      recorder.Watch(&o->GetComponentInChildren<SpriteRenderer>()->Object());
    // The left stick pulled to the right: the ship flies at the stick's constant speed.
    const Vec2 down{200, 200};
    TouchAt(0, TouchPhase::Began, down);
    StepPhysics(dt);
    do {  // a drag is read by the ship's steps
      TouchAt(0, TouchPhase::Moved, {down.x + 2 * Camera::PixelsPerUnit(), down.y});
      Step(dt);
    } while (engine.StepsLastFrame() == 0);
    TouchAt(0, TouchPhase::Stationary, {down.x + 2 * Camera::PixelsPerUnit(), down.y});
    ASSERT_GT(Get<PlayerScript>("Player")->direction1.x, 0.99f);
    for (auto& f : recorder.frames) f.clear();
    for (int i = 0; i < fps / 2; ++i) Step(dt);
    engine.renderer = nullptr;
    TouchAt(0, TouchPhase::Ended, {down.x + 2 * Camera::PixelsPerUnit(), down.y});
    Step(dt);
    NoTouches();

    // Each drawn frame shows every one of them further along its way.
    for (size_t w = 0; w < recorder.watched.size(); ++w) {
      const SceneObject* root = recorder.watched[w];
      while (root->Parent()) root = root->Parent();
      SCOPED_TRACE(root->Name());
      const auto& f = recorder.frames[w];
      ASSERT_EQ(f.size(), static_cast<size_t>(fps / 2));
      const Vec2 way = f.back().position - f.front().position;
      for (size_t i = 1; i < f.size(); ++i) {
        const Vec2 d = f[i].position - f[i - 1].position;
        EXPECT_GT(d.x * way.x + d.y * way.y, 0) << "frame " << i;
      }
    }
    Destroy(running);
    Destroy(shooting);
    Step(dt);
  }
}

}  // namespace
