#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/Program.h"
#include "app/InputScript.h"
#include "app/Options.h"

namespace {
std::optional<Options> Parse(std::vector<std::string> args) {
  std::string err;
  return ParseOptions(args, err);
}

using program::ReadAll;
using program::RunResult;
using program::TempDir;

RunResult RunArena(const std::string& args, const TempDir& dir) { return program::Run(args, dir); }
}  // namespace

TEST(Options, AcceptsEveryFlag) {
  auto o = Parse({"--headless", "--scene", "Level01", "--seconds", "2.5", "--frames", "10", "--fps", "30", "--seed",
                  "7", "--prefs", "p.txt", "--input", "in.txt", "--dump-state", "d.json", "--screenshot", "s.png",
                  "--autoplay", "--size", "800x600"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless && o->autoplay);
  EXPECT_EQ(o->scene, "Level01");
  EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
  EXPECT_EQ(*o->frames, 10);
  EXPECT_DOUBLE_EQ(o->fps, 30);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
}

TEST(Options, RefusesBadFlagsAndValues) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},        {"--seconds"},         {"--seconds", "abc"}, {"--seconds", "0"},
      {"--frames", "1.5"}, {"--frames", "-3"},   {"--fps", "0"},       {"--fps", "5000"},
      {"--seed", "-1"},   {"--size", "100"},     {"--size", "10x10"},  {"--scene", ""},
      {"headless"},
  };
  for (const auto& args : bad) {
    std::string err;
    EXPECT_FALSE(ParseOptions(args, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(InputScript, ParsesEveryEventKind) {
  InputScript s;
  std::vector<std::string> errors;
  ASSERT_TRUE(s.Parse("# a comment\n"
                      "0 pointer 10 20\n"
                      "0.5 press   # held\n"
                      "1 release\n"
                      "1 touch began 3 100 200\n"
                      "1.5 key Space down\n"
                      "2 axis Horizontal -0.5\n"
                      "2 click MainSceneCanvas.PauseButton\n"
                      "3 focus lost\n",
                      errors))
      << errors.front();
  ASSERT_EQ(s.Events().size(), 8u);
  EXPECT_EQ(s.Events()[6].routine, "MainSceneCanvas.PauseButton");
  EXPECT_EQ(s.Events()[3].finger, 3);
  EXPECT_EQ(s.Events()[7].kind, ScriptEvent::Kind::Focus);
  EXPECT_FALSE(s.Events()[7].down);
}

TEST(InputScript, RefusesEveryBadLineWithItsNumber) {
  InputScript s;
  std::vector<std::string> errors;
  EXPECT_FALSE(s.Parse("0 pointer 1 2\n"
                       "x press\n"
                       "1 jump\n"
                       "1 touch wiggle 0 1 1\n"
                       "1 key space sideways\n"
                       "1 axis Vertical 2\n"
                       "-0.5 press\n"
                       "2 pointer 1\n"
                       "2 focus away\n",
                       errors));
  ASSERT_EQ(errors.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(errors[i].rfind("line " + std::to_string(i + 2) + ":", 0), 0u) << errors[i];
  EXPECT_TRUE(s.Events().empty());
}

TEST(InputScript, AppliesEventsWhenTheirTimeComesAndTouchDrivesThePointer) {
  InputScript s;
  std::vector<std::string> errors;
  ASSERT_TRUE(s.Parse("0.1 touch began 0 50 60\n0.2 touch ended 0 55 65\n", errors));
  InputState in;
  s.ApplyDue(0.05, in);
  EXPECT_TRUE(in.touches.empty());
  s.ApplyDue(0.1, in);
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(in.pointerPressed && in.pointerHeld);
  in.BeginFrame();
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Stationary);
  EXPECT_FALSE(in.pointerPressed);
  s.ApplyDue(0.25, in);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(in.pointerReleased && !in.pointerHeld);
  EXPECT_FLOAT_EQ(in.pointer.x, 55);
  in.BeginFrame();
  EXPECT_TRUE(in.touches.empty());
  EXPECT_TRUE(s.Finished());
}

TEST(Program, BadFlagPrintsUsageAndExitsWithTwo) {
  TempDir dir;
  RunResult r = RunArena("--headless --frobnicate", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option \"--frobnicate\""), std::string::npos);
  EXPECT_NE(r.err.find("usage: arena"), std::string::npos);
}

TEST(Program, BadInputScriptRunsNothing) {
  TempDir dir;
  std::ofstream(dir / "in.txt") << "0 press\n1 fly away\n";
  RunResult r = RunArena("--headless --frames 5 --prefs " + (dir / "p.txt").string() + " --input " +
                             (dir / "in.txt").string() + " --dump-state " + (dir / "d.json").string(),
                         dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 2: unknown event \"fly\""), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "d.json"));
}

TEST(Program, SameSeedAndScriptGiveTheSameDump) {
  TempDir dir;
  std::ofstream(dir / "in.txt") << "0 pointer 900 500\n0.2 press\n3 release\n3.5 pointer 200 100\n4 press\n";
  std::string common = "--headless --scene Level01 --seconds 6 --seed 42 --input " + (dir / "in.txt").string();
  RunResult a = RunArena(common + " --prefs " + (dir / "a.txt").string() + " --dump-state " + (dir / "a.json").string(), dir);
  RunResult b = RunArena(common + " --prefs " + (dir / "b.txt").string() + " --dump-state " + (dir / "b.json").string(), dir);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  std::string da = ReadAll(dir / "a.json"), db = ReadAll(dir / "b.json");
  EXPECT_GT(da.size(), 50u);
  EXPECT_NE(da.find("\"frames\": 360"), std::string::npos);
  EXPECT_NE(da.find("\"sounds\": {"), std::string::npos);
  EXPECT_NE(da.find("\"shot\": "), std::string::npos);  // the held button fired
  EXPECT_EQ(da, db);
}

TEST(InputScript, RefusesTimeGoingBackwards) {
  InputScript s;
  std::vector<std::string> errors;
  EXPECT_FALSE(s.Parse("1 press\n0.5 release\n", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("line 2: the time goes backwards"), std::string::npos);
}
