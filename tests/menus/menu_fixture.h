// Scene tests of the menu and the round interface: the real scenes loaded the way the program
// loads them (saved progress first), with helpers to end a round, wait for a scene change and
// read widgets by object name, hidden ones included.
#pragma once
#include <string>

#include "../support/GameFixture.h"
#include "platform/Render.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"

class MenuFixture : public GameFixture {
 protected:
  // A fresh start of the game state and store in the same engine (objects kept across loads
  // stay, so this is for round scenes).
  void Restart() {
    TearDown();
    SetUp();
  }

  // Loads the saved progress, then the scene, and runs its first frame.
  void Enter(const std::string& name) {
    Load(name);
    Step();
  }

  // Any live object of that name, shown or hidden.
  SceneObject* Any(const std::string& name) {
    for (auto* o : scene().AllObjects())
      if (o->Name() == name && !o->IsDestroyed()) return o;
    return nullptr;
  }
  std::string Text(const std::string& name) {
    SceneObject* o = Any(name);
    auto* t = o ? o->GetComponent<TextLabel>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  bool Shown(const std::string& name) {
    SceneObject* o = Any(name);
    return o && o->ActiveInHierarchy();
  }
  template <class T>
  T* On(const std::string& objectName) {
    SceneObject* o = Any(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }
  float FadeAlpha() {
    SceneObject* o = Any("BlackPhoto");
    return o ? o->GetComponent<SpriteRenderer>()->color.a : -1;
  }

  // Ends the career round this frame: the kill target reached / the health gone.
  void Win() {
    LevelsScriptStatics::killsNumPerGame = LevelsScriptStatics::wantedKilledEnemiesNum;
    Step();
  }
  void Lose() {
    HealthScriptStatics::currentHelth = 0;
    Step();
  }

  // Steps until the scene is built anew (its fade picture is a new object); the number of
  // frames, or -1 when no load came within `maxFrames`.
  int StepUntilLoaded(int maxFrames = 120) {
    const uint64_t before = Any("BlackPhoto")->Serial();
    for (int i = 1; i <= maxFrames; ++i) {
      Step();
      SceneObject* black = Any("BlackPhoto");
      if (black && black->Serial() != before) return i;
    }
    return -1;
  }
  // A tap on the button bound to `routine`: refused when something in front of it takes the tap.
  bool Click(const std::string& routine) { return engine.ClickRoutine(routine); }
  // The button's own rules alone, for a button a panel covers from taps: runs its routine when it
  // is showing and clickable.
  bool Press(const std::string& routine) {
    Button* b = engine.FindButton(routine);
    if (!b || !b->enabled || !b->interactable || !b->onClick) return false;
    b->onClick();
    return true;
  }
};
