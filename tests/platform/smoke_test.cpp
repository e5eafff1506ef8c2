/*
 * Builds a bare engine without a fixture, loads a registered scene by name and finds its object.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

TEST(Smoke, EngineBuilds) {
  Engine engine;
  engine.RegisterScene("A", [](Scene& s) { s.CreateObject("x"); });
  EXPECT_TRUE(engine.LoadNow("A"));
  EXPECT_NE(engine.GetScene().Find("x"), nullptr);
}
