// Drawing moving bodies between physics steps: the pose every drawn frame is handed, at the display
// rates players have, for bodies moved by velocity and by their per-step routines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/PoseRecorder.h"
#include "engine_fixture.h"
#include "platform/Behaviour.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {

// Moves its body in every physics step, as the enemies do, and turns the child that carries the
// picture, as the ship turns its own.
class StepMover : public Behaviour {
 public:
  Vec2 velocity{};
  float degreesPerSecond = 0;
  SceneObject* turret = nullptr;
  void FixedUpdate() override {
    auto* rb = Object().GetComponent<Rigidbody>();
    rb->MovePosition(Object().Position().XY() + velocity * Time::deltaTime);
    if (turret) turret->SetRotation(turret->Rotation() + degreesPerSecond * Time::deltaTime);
  }
};

// Keeps its object left of a line, after every other move of the frame (as the arena's clamp).
class EdgeClamp : public Behaviour {
 public:
  static constexpr int ExecutionOrder = 1000;
  float maxX = 0;
  void Update() override {
    Vec3 p = Object().Position();
    if (p.x > maxX) Object().SetPosition({maxX, p.y, p.z});
  }
};

// Fires one body with a velocity from inside a physics step.
class StepSpawner : public Behaviour {
 public:
  int atStep = 0;
  int steps = 0;
  SceneObject* spawned = nullptr;
  void FixedUpdate() override {
    if (++steps != atStep) return;
    spawned = GetScene().CreateObject("spawned");
    spawned->SetPosition({-3, 2, 0});
    spawned->AddComponent<SpriteRenderer>();
    spawned->AddComponent<Rigidbody>()->SetVelocity({4, 0});
  }
};

class StepBlendTest : public EngineTest {
 protected:
  void TearDown() override {
    engine.renderer = nullptr;
    EngineTest::TearDown();
  }
  SceneObject* Body(const std::string& name, Vec2 at) {
    SceneObject* o = scene().CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<Rigidbody>();
    return o;
  }
  PoseRecorder recorder;
};

TEST_F(StepBlendTest, ABodyMovingAtConstantSpeedAdvancesInEveryDrawnFrame) {
  constexpr Vec2 kVelocity{3, -1.5f};
  constexpr float kTurn = 90;  // degrees per second, across the half turn at 180
  for (int fps : {60, 120, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    engine.LoadNow("Empty");
    recorder = PoseRecorder{};
    engine.renderer = &recorder;
    SceneObject* byVelocity = Body("byVelocity", {-4, 1});
    byVelocity->GetComponent<Rigidbody>()->SetVelocity(kVelocity);
    SceneObject* stepped = Body("stepped", {-4, -1});
    SceneObject* turret = scene().CreateObject("turret", stepped);
    turret->AddComponent<SpriteRenderer>();
    turret->SetRotation(170);
    auto* mover = stepped->AddComponent<StepMover>();
    mover->velocity = kVelocity;
    mover->degreesPerSecond = kTurn;
    mover->turret = turret;
    for (const SceneObject* o : {byVelocity, stepped, turret}) recorder.Watch(o);

    const double dt = 1.0 / fps;
    for (int i = 0; i < fps; ++i) engine.Frame(dt);

    const float perFrame = static_cast<float>(dt);
    for (size_t w = 0; w < recorder.watched.size(); ++w) {
      SCOPED_TRACE(recorder.watched[w]->Name());
      const auto& f = recorder.frames[w];
      // From the second step on, every body has a last step to blend.
      for (size_t i = fps / 25; i + 1 < f.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const Vec2 advance = f[i + 1].position - f[i].position;
        EXPECT_NEAR(advance.x, kVelocity.x * perFrame, 1e-4f);
        EXPECT_NEAR(advance.y, kVelocity.y * perFrame, 1e-4f);
        // Drawn at most a step behind the simulation, never ahead of it.
        const float lag = (f[i + 1].simulated - f[i + 1].position).x;
        EXPECT_GE(lag, -1e-5f);
        EXPECT_LE(lag, kVelocity.x * 0.02f + 1e-5f);
        if (recorder.watched[w] == turret) {
          EXPECT_NEAR(std::remainder(f[i + 1].degrees - f[i].degrees, 360.f), kTurn * perFrame, 1e-3f);
        }
      }
    }
  }
}

// Pushed against an edge, a body is drawn on the edge, as the simulation keeps it, while it still
// slides smoothly along it.
TEST_F(StepBlendTest, ABodyHeldAtAnEdgeIsDrawnOnItAndSlidesSmoothlyAlongIt) {
  engine.renderer = &recorder;
  SceneObject* o = Body("pushed", {0.5f, 0});
  auto* mover = o->AddComponent<StepMover>();
  mover->velocity = {2, 1};
  o->AddComponent<EdgeClamp>()->maxX = 1;
  recorder.Watch(o);
  const double dt = 1.0 / 144;
  for (int i = 0; i < 144; ++i) engine.Frame(dt);
  const auto& f = recorder.frames[0];
  size_t arrived = 0;
  while (arrived < f.size() && f[arrived].simulated.x != 1) ++arrived;
  ASSERT_LT(arrived, f.size() - 100);
  for (size_t i = 4; i < f.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_LE(f[i].position.x, 1.f);
    EXPECT_NEAR(f[i].position.y - f[i - 1].position.y, 1.f / 144, 1e-4f);
    // Once a step has started from the edge, it is drawn on it.
    if (i >= arrived + 4) {
      EXPECT_EQ(f[i].position.x, 1.f);
    }
  }
}

// What the last step did not move from somewhere is drawn where it stands: a body made inside a
// step, a body back from being inactive, and the bodies of a scene just loaded.
TEST_F(StepBlendTest, SpawnsReactivationsAndSceneLoadsAreNotBlended) {
  const double dt = 1.0 / 144;
  auto drawnX = [](const SceneObject& o) {
    Vec2 at;
    float degrees;
    Engine::Get().Blend().Pose(o, at, degrees);
    return at.x;
  };
  auto* spawner = scene().CreateObject("spawner")->AddComponent<StepSpawner>();
  spawner->atStep = 3;
  SceneObject* hidden = Body("hidden", {2, -2});
  hidden->AddComponent<StepMover>()->velocity = {5, 0};

  // From the frame it is made in a step until its next step, it is drawn where it is.
  while (!spawner->spawned) engine.Frame(dt);
  SceneObject* spawned = spawner->spawned;
  int frames = 0;
  do {
    EXPECT_EQ(drawnX(*spawned), spawned->Position().x) << "frame " << frames;
    engine.Frame(dt);
    ++frames;
  } while (engine.StepsLastFrame() == 0);
  EXPECT_GE(frames, 2);
  // From then on it is blended: drawn behind where it is.
  EXPECT_LT(drawnX(*spawned), spawned->Position().x);

  // Inactive through some steps, then moved far and shown again: drawn where it is shown.
  hidden->SetActive(false);
  for (int i = 0; i < 8; ++i) engine.Frame(dt);
  hidden->SetPosition({-6, 3, 0});
  hidden->SetActive(true);
  engine.Frame(0);  // a frame with no step
  EXPECT_EQ(drawnX(*hidden), -6.f);

  // A new scene: its bodies stand where it built them until its first step.
  engine.RegisterScene("Moved", [](Scene& s) {
    SceneObject* o = s.CreateObject("built");
    o->SetPosition({7, 1, 0});
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<Rigidbody>()->SetVelocity({-5, 0});
  });
  engine.LoadNow("Moved");
  engine.Frame(dt);
  ASSERT_EQ(engine.StepsLastFrame(), 0);
  EXPECT_EQ(drawnX(*scene().Find("built")), 7.f);
}

}  // namespace
