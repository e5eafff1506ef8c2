// A real game for scene tests: a fresh engine with all content registered, game-wide state back at
// its program-start values, preferences in a throw-away file, a fixed seed, a named scene loaded
// and frames stepped at a fixed length. Input is scripted by writing Input::State() through the
// helpers below (they follow the frame's one-shot rules: presses last one frame).
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "play/SpawnerBase.h"
#include "state/SavedKeys.h"
#include "state/StateRegistry.h"

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    Time::Reset();
    Input::State() = InputState{};
    Screen::width = 1280;
    Screen::height = 720;
    Screen::touch = false;
    Screen::dpi = 0;
    Screen::insets = {0, 0, 0, 0};
    Camera::position = {0, 0, -10};
    Random::Seed(1);
    RegisterGameStatics();
    Statics::ResetAll();
    Audio::ResetCounts();
    Audio::SetBusVolume(SoundBus::Effects, 1);
    Audio::SetBusVolume(SoundBus::Music, 1);
    Haptics::SetDevice(nullptr);
    Haptics::ResetCounts();
    AdvertSettings::Reset();
    Advertisement::SetService(nullptr);
    Advertisement::ResetCounts();
    Engine::ClearLog();
    PlayerPrefs::ResetForTests();
    char tmpl[] = "/tmp/arena-game-XXXXXX";
    dir_ = mkdtemp(tmpl);
    PlayerPrefs::Open((dir_ / "prefs.txt").string());
    RegisterContent(engine);
  }

  void TearDown() override {
    PlayerPrefs::ResetForTests();
    std::filesystem::remove_all(dir_);
    Input::State() = InputState{};
    Time::Reset();
  }

  // Builds the scene at once, after loading the saved progress (the empty store's defaults unless a
  // test wrote keys) as the program does when it starts straight in a scene. Tests that set the
  // game-wide state by hand clear `loadSavedProgress` first.
  void Load(const std::string& name) {
    if (loadSavedProgress) {
      if (engine.loadSavedProgress) engine.loadSavedProgress();
      else
        for (const SavedKey& k : saved_keys::All()) saved_keys::Load(k);
    }
    ASSERT_TRUE(engine.LoadNow(name)) << name;
  }
  bool loadSavedProgress = true;

  // One frame of `dt`, with the one-shot input of the previous frame cleared first.
  void Step(double dt = kFrame) {
    engine.Frame(dt);
    Input::State().BeginFrame();
  }
  void Steps(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) Step(dt);
  }
  // Steps frames until one of them has run at least one physics step.
  void StepPhysics(double dt = kFrame) {
    do Step(dt);
    while (engine.StepsLastFrame() == 0);
  }
  // Steps until the game clock reaches `t` (game seconds).
  void RunUntil(double t, double dt = kFrame) {
    while (Time::time + 1e-9 < t) Step(dt);
  }

  // Empties the round spawner's templates: its calls keep their schedule but create nothing, so
  // a test places every enemy itself.
  void SilenceSpawner() {
    auto* gm = Get<SpawnerBase>("GameManager");
    ASSERT_NE(gm, nullptr);
    gm->runningEnemy = gm->shootingEnemy = gm->firingEnemy = gm->suisideEnemy = Template{};
    gm->medkitTemplate = Template{"Nothing", [](SceneObject& o) { o.SetActive(false); }};
  }
  // "Level01" with the spawner silenced and its first frame run: a round where a test places
  // everything itself.
  void LoadQuietRound() {
    Load("Level01");
    SilenceSpawner();
    Step();
  }
  // An object in the scene with a tag and, if asked, a trigger collider and a body.
  SceneObject* Place(const std::string& name, const std::string& tag, Vec2 at, float radius = 0) {
    SceneObject* o = scene().CreateObject(name);
    o->SetTag(tag);
    o->SetPosition({at.x, at.y, 0});
    if (radius > 0) {
      o->AddComponent<Rigidbody>();
      o->AddComponent<CircleCollider>(radius);
    }
    return o;
  }

  Scene& scene() { return engine.GetScene(); }
  SceneObject* Find(const std::string& name) { return scene().TryFind(name); }
  template <class T>
  T* Get(const std::string& objectName) {
    SceneObject* o = Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }
  size_t Count(const std::string& tag) { return scene().CountWithTag(tag); }
  // Whether the object with this serial is gone: destroyed this frame or already freed. Tests keep
  // the serial, not the pointer, of an object that may be freed at the end of a frame.
  bool Gone(uint64_t serial) {
    for (auto* o : scene().AllObjects())
      if (o->Serial() == serial) return o->IsDestroyed();
    return true;
  }
  // Every live object whose name is `name` (copies of a template share its name).
  size_t CountNamed(const std::string& name) {
    size_t n = 0;
    for (auto* o : scene().AllObjects())
      if (o->Name() == name && !o->IsDestroyed()) ++n;
    return n;
  }

  // Input, in pixels from the bottom left; PixelOf gives the pixel over a world point.
  static Vec2 PixelOf(Vec2 world) {
    Vec3 p = Camera::WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  static void PointerAt(Vec2 px) { Input::State().pointer = px; }
  static void PointerDown() {
    InputState& in = Input::State();
    if (!in.pointerHeld) in.pointerPressed = true;
    in.pointerHeld = true;
  }
  static void PointerUp() {
    InputState& in = Input::State();
    if (in.pointerHeld) in.pointerReleased = true;
    in.pointerHeld = false;
  }
  // Sets touch `finger` to a phase at a pixel, adding it if new; Ended touches go after the frame.
  static void TouchAt(int finger, TouchPhase phase, Vec2 px) {
    auto& ts = Input::State().touches;
    for (auto& t : ts)
      if (t.fingerId == finger) {
        t.phase = phase;
        t.position = px;
        return;
      }
    ts.push_back({finger, px, phase});
  }
  static void NoTouches() { Input::State().touches.clear(); }

  Engine engine;

 private:
  std::filesystem::path dir_;
};
