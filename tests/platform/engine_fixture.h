// A fresh engine with an empty scene, the clock at zero and a shared event log for engine tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Tags.h"
#include "platform/Time.h"

inline std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}
inline void Note(const std::string& s) { EventLog().push_back(s); }

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::State() = InputState{};
    Random::Seed(1);
    for (const char* tag : {"RealEnemy", "Bullet", "Enemy", "Nothing"})
      TagId::Declare(tag);  // the tags these tests use
    engine.RegisterScene("Empty", [](Scene&) {});
    engine.LoadNow("Empty");
    EventLog().clear();
  }
  void TearDown() override {
    EventLog().clear();
    Time::Reset();
  }
  Scene& scene() { return engine.GetScene(); }
  void Frames(int n, double dt = 0.02) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  // The log entries that start with `prefix`, in order.
  static std::vector<std::string> Only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& s : EventLog())
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }

  Engine engine;
};
