/*
 * Checks the game's command line in two ways: the option and input-script parsers are called
 * directly in this process, and the built game is run as a child process whose exit status, error
 * text and written files are then read. The parser tests feed both good and bad text, since a
 * refusal must name the offending flag or line. The whole-program tests each work in their own
 * temporary folder and pass their own saved-progress file, so runs don't read each other's
 * progress. Exit status 2 stands for input refused before play, and 1 for an output that couldn't
 * be written.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/Program.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "platform/PrefsFile.h"

namespace {
// The error text is dropped here, so this suits checks on accepted flags and on plain refusal.
// Tests that look at the message call ParseOptions themselves.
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
  // All these flags go through one call, so a flag that took too many or too few values would
  // shift the ones after it and fail the parse.
  auto o = Parse({"--headless", "--scene",      "Level01", "--seconds",  "2.5",    "--frames", "10",     "--fps",
                  "30",         "--seed",       "7",       "--prefs",    "p.txt",  "--input",  "in.txt", "--dump-state",
                  "d.json",     "--screenshot", "s.png",   "--autoplay", "--size", "800x600"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless && o->autoplay);
  EXPECT_EQ(o->scene, "Level01");
  EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
  EXPECT_EQ(*o->frames, 10);
  EXPECT_DOUBLE_EQ(o->fps, 30);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
  EXPECT_TRUE(o->advertTestMode && o->advertsReady);  // the advert defaults
  // Window size and fullscreen may go with a replay, whereas --input, --autoplay and --prefs are
  // refused beside it in the next test.
  auto watch = Parse({"--replay", "r.rep", "--size", "1920x1080", "--fullscreen", "--replay-input", "taps.txt"});
  ASSERT_TRUE(watch);
  EXPECT_TRUE(watch->sized && watch->fullscreen);
  EXPECT_EQ(watch->replayInput, "taps.txt");
  EXPECT_FALSE(Parse({"--headless"})->sized) << "the window's size is the default one";
  auto ads = Parse({"--advert-id", "0012345", "--advert-test", "off", "--no-adverts"});
  ASSERT_TRUE(ads);
  // The identifier has to stay text: read as a number, 0012345 would become 12345 and lose two of
  // its seven digits.
  EXPECT_EQ(ads->advertId, "0012345");
  EXPECT_FALSE(ads->advertTestMode);
  EXPECT_FALSE(ads->advertsReady);
}

TEST(Options, RefusesBadFlagsAndValues) {
  // Each row holds a command line and a part of the message it must give. A part is enough, so the
  // rest of the wording can change without touching the table.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } bad[] = {
      {{"--bogus"}, "unknown option"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "abc"}, "above 0"},
      {{"--seconds", "0"}, "above 0"},
      {{"--frames", "1.5"}, "whole number"},
      {{"--frames", "-3"}, "whole number"},
      {{"--fps", "0"}, "from 1 to 1000"},
      {{"--fps", "5000"}, "from 1 to 1000"},
      {{"--seed", "-1"}, ">= 0"},
      {{"--size", "100"}, "WIDTHxHEIGHT"},
      {{"--size", "10x10"}, "WIDTHxHEIGHT"},
      {{"--scene", ""}, "scene name"},
      {{"--advert-id", "123456"}, "seven digits 0-9, not \"123456\""},
      {{"--advert-id", "12345678"}, "seven digits"},
      {{"--advert-id", "12a4567"}, "seven digits"},
      {{"--advert-id", "-123456"}, "seven digits"},
      {{"--advert-test", "yes"}, "on or off"},
      {{"headless"}, "unknown option"},
      // A flag never takes the next flag as its value.
      {{"--prefs", "--autoplay"}, "--prefs needs a value (\"--autoplay\" is an option)"},
      {{"--input", "--headless"}, "--input needs a value"},
      {{"--replay", "r.rep", "--input", "in.txt"}, "--input cannot go with it"},
      {{"--replay", "r.rep", "--autoplay"}, "--autoplay cannot go with it"},
      {{"--replay", "r.rep", "--prefs", "p.txt"}, "--prefs cannot go with it"},
      {{"--replay", ""}, "needs a file name"},
      {{"--replay-speed", "3"}, "1, 2 or 4, not \"3\""},
      {{"--replay-input", "taps.txt"}, "it needs --replay"},
      {{"--scene", "--headless"}, "--scene needs a value"},
      {{"--dump-state", "--screenshot", "s.png"}, "--dump-state needs a value"},
      {{"--seconds", "--frames", "3"}, "--seconds needs a value"},
      // An empty file name is no file name.
      {{"--prefs", ""}, "--prefs needs a file name"},
      {{"--input", ""}, "--input needs a file name"},
      {{"--dump-state", ""}, "--dump-state needs a file name"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--dump-watched", ""}, "--dump-watched needs a file name"},
  };
  for (const auto& c : bad) {
    std::string err;
    // ParseOptions must both fail and explain itself, so a row whose flag is refused for the wrong
    // reason still fails on the next check. The first argument labels the row, which means a row
    // can't be empty.
    EXPECT_FALSE(ParseOptions(c.args, err)) << c.args[0];
    EXPECT_NE(err.find(c.says), std::string::npos) << c.args[0] << ": " << err;
  }
  // Values that only start with one dash are values.
  auto o = Parse({"--prefs", "-p.txt", "--input", "-"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->prefs, "-p.txt");
}

TEST(InputScript, ParsesEveryEventKind) {
  InputScript s;
  std::vector<std::string> errors;
  ASSERT_TRUE(
      s.Parse("# a comment\n"
              "0 pointer 10 20\n"
              "0.5 press   # held\n"
              "1 release\n"
              "1 touch began 3 100 200\n"
              "1.5 key Space down\n"
              "2 axis Horizontal -0.5\n"
              "2 click MainSceneCanvas.PauseButton\n"
              "3 focus lost\n"
              "4 pad b down\n",
              errors))
      << errors.front();
  // Ten script lines give nine events because the comment line leaves none. The indices below
  // therefore count events, not lines: event 6 is the click on the eighth line.
  ASSERT_EQ(s.Events().size(), 9u);
  EXPECT_EQ(s.Events()[6].routine, "MainSceneCanvas.PauseButton");
  EXPECT_EQ(s.Events()[3].finger, 3);
  EXPECT_EQ(s.Events()[7].kind, ScriptEvent::Kind::Focus);
  // Losing the focus is stored as a focus event with down false, the same field that tells a key
  // press from its release.
  EXPECT_FALSE(s.Events()[7].down);
  // A pad button is the key it stands for, as the window reads a controller.
  EXPECT_EQ(s.Events()[8].kind, ScriptEvent::Kind::Key);
  // Button b arrives as Escape, so code that reads events needs no separate case for a controller.
  EXPECT_EQ(s.Events()[8].key, Key::Escape);
  EXPECT_TRUE(s.Events()[8].down);
}

TEST(InputScript, RefusesEveryBadLineWithItsNumber) {
  InputScript s;
  std::vector<std::string> errors;
  EXPECT_FALSE(
      s.Parse("0 pointer 1 2\n"
              "x press\n"
              "1 jump\n"
              "1 touch wiggle 0 1 1\n"
              "1 key space sideways\n"
              "1 axis Vertical 2\n"
              "-0.5 press\n"
              "2 pointer 1\n"
              "2 focus away\n"
              "2 pad z down\n"
              "2 pad a sideways\n"
              "2 offer last maybe\n"
              "2 offer endless-hard refused\n",
              errors));
  // Thirteen lines go in and only the first is well formed, so parsing has to carry on after an
  // error to report the other twelve.
  ASSERT_EQ(errors.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(errors[i].rfind("line " + std::to_string(i + 2) + ":", 0), 0u) << errors[i];
  // One bad line voids the whole script; even the valid first line leaves no event behind.
  EXPECT_TRUE(s.Events().empty());
}

TEST(InputScript, AppliesEventsWhenTheirTimeComesAndTouchDrivesThePointer) {
  InputScript s;
  std::vector<std::string> errors;
  ASSERT_TRUE(s.Parse("0.1 touch began 0 50 60\n0.2 touch ended 0 55 65\n", errors));
  InputState in;
  // At 0.05 s the first event, due at 0.1 s, must still wait. The next call passes exactly 0.1,
  // which shows that an event is due at its own time and not only after it.
  s.ApplyDue(0.05, in);
  EXPECT_TRUE(in.touches.empty());
  s.ApplyDue(0.1, in);
  ASSERT_EQ(in.touches.size(), 1u);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(in.pointerPressed && in.pointerHeld);
  // A new frame clears the one-frame edges: the touch stays in the list but turns from Began to
  // Stationary, and the pressed flag goes out.
  in.BeginFrame();
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Stationary);
  EXPECT_FALSE(in.pointerPressed);
  // No call is made at exactly 0.2 s, so the touch's end is applied late, by the first call past
  // its time.
  s.ApplyDue(0.25, in);
  EXPECT_EQ(in.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(in.pointerReleased && !in.pointerHeld);
  // The pointer follows the finger to where it was lifted, 55, and doesn't stay at 50 where it
  // went down.
  EXPECT_FLOAT_EQ(in.pointer.x, 55);
  // An ended touch lasts for the frame in which it ended, so the game can see it, and is removed
  // when the next frame begins.
  in.BeginFrame();
  EXPECT_TRUE(in.touches.empty());
  EXPECT_TRUE(s.Finished());
}

// A slow frame on the real clock gathers two taps at once: applied one edge a frame, each tap is
// seen at its own place, in order, over as many frames as it needs; applied all at once, the first
// tap's press and release and the move to the second collapse into one frame at the second place.
TEST(InputScript, OneEdgeAFrameKeepsEveryTapOfASlowFrameAtItsOwnPlace) {
  const char* taps = "0.1 pointer 10 20\n0.15 press\n0.2 release\n0.3 pointer 70 80\n0.35 press\n0.4 release\n";
  std::vector<std::string> errors;
  InputScript gathered, kept;
  ASSERT_TRUE(gathered.Parse(taps, errors));
  ASSERT_TRUE(kept.Parse(taps, errors));
  // All six events are due at 1.0 s, so one call applies them together. Both edges show in the
  // same frame and the pointer is already at 70, with nothing left of the tap at 10.
  InputState all;
  gathered.ApplyDue(1.0, all);
  EXPECT_TRUE(all.pointerPressed && all.pointerReleased);
  EXPECT_FLOAT_EQ(all.pointer.x, 70);

  struct Seen {
    bool pressed, released;
    float x;
  };
  std::vector<Seen> frames;
  InputState in;
  // The limit of 8 is twice the four frames expected, so a script that never finishes fails the
  // count below instead of looping for good.
  for (int frame = 0; frame < 8 && !kept.Finished(); ++frame) {
    in.BeginFrame();
    // The time stays at 1.0 throughout, so whatever is held back is still due on the next call.
    // Frame 0 takes the move to 10 and the press, frame 1 the release, frame 2 the move to 70 and
    // the press, and frame 3 the last release. The second move has to wait for frame 2, or the
    // first release would be seen at 70.
    kept.ApplyDueOneEdgeAFrame(1.0, in);
    frames.push_back({in.pointerPressed, in.pointerReleased, in.pointer.x});
  }
  // This has to stop the test on a wrong count, because the loop below indexes four entries
  // without checking.
  ASSERT_EQ(frames.size(), 4u);
  const Seen expected[] = {{true, false, 10}, {false, true, 10}, {true, false, 70}, {false, true, 70}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(frames[i].pressed, expected[i].pressed) << "frame " << i;
    EXPECT_EQ(frames[i].released, expected[i].released) << "frame " << i;
    EXPECT_FLOAT_EQ(frames[i].x, expected[i].x) << "frame " << i;
  }
}

TEST(Program, BadFlagPrintsUsageAndExitsWithTwo) {
  TempDir dir;
  RunResult r = RunArena("--headless --frobnicate", dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option \"--frobnicate\""), std::string::npos);
  EXPECT_NE(r.err.find("usage: arena"), std::string::npos);
}

TEST(Program, ABadAdvertIdentifierIsRefusedAtStartUp) {
  TempDir dir;
  // 98765 has five digits where seven are required. The other flags are valid, so the identifier
  // alone causes the refusal.
  RunResult r = RunArena("--headless --frames 5 --advert-id 98765 --prefs " + (dir / "p.txt").string(), dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--advert-id takes the advert service's game identifier, seven digits"), std::string::npos)
      << r.err;
  // The saved file is not created, which shows the refusal comes before the store is written.
  EXPECT_FALSE(std::filesystem::exists(dir / "p.txt"));
}

TEST(Program, TheDumpCountsTheAdvertsShownByPlacement) {
  TempDir dir;
  // The menu's interstitial comes after 90 s; the card stays open, so the next one at 180 s waits
  // behind it but is counted as asked for.
  RunResult r = RunArena("--headless --scene \"Start Scene\" --fps 10 --seconds 181 --prefs " +
                             (dir / "p.txt").string() + " --dump-state " + (dir / "d.json").string(),
                         dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string dump = ReadAll(dir / "d.json");
  // The run lasts 181 s, one second past the second request, so both are counted: 90 and 180. At
  // 10 frames a second that takes 1810 frames.
  EXPECT_EQ(program::Field(dump, "adverts", "video"), "2") << dump.substr(dump.find("\"adverts\""));
  EXPECT_EQ(program::Field(dump, "active", "AdvertCard"), "true");

  RunResult none = RunArena("--headless --scene Level01 --frames 30 --prefs " + (dir / "q.txt").string() +
                                " --dump-state " + (dir / "e.json").string(),
                            dir);
  ASSERT_EQ(none.status, 0) << none.err;
  // With no advert asked for, the section is still written but empty, so a reader of the dump can
  // rely on finding it.
  EXPECT_NE(ReadAll(dir / "e.json").find("\"adverts\": {}"), std::string::npos);
}

TEST(Program, BadInputScriptRunsNothing) {
  TempDir dir;
  // The first line is valid and due at once. If events were applied while reading, it would act
  // before the bad second line was found.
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
  // The two runs share everything but their file names. Each gets its own saved file, because
  // progress kept by the first run would otherwise change where the second one starts.
  std::string common = "--headless --scene Level01 --seconds 6 --seed 42 --input " + (dir / "in.txt").string();
  RunResult a =
      RunArena(common + " --prefs " + (dir / "a.txt").string() + " --dump-state " + (dir / "a.json").string(), dir);
  RunResult b =
      RunArena(common + " --prefs " + (dir / "b.txt").string() + " --dump-state " + (dir / "b.json").string(), dir);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  std::string da = ReadAll(dir / "a.json"), db = ReadAll(dir / "b.json");
  // Two empty dumps would also be equal, so the size and the content are checked before the
  // comparison.
  EXPECT_GT(da.size(), 50u);
  // No --fps is given, so this also fixes the default step: 6 s at 60 frames a second is 360
  // frames.
  EXPECT_NE(da.find("\"frames\": 360"), std::string::npos);
  EXPECT_NE(da.find("\"sounds\": {"), std::string::npos);
  EXPECT_NE(da.find("\"shot\": "), std::string::npos);  // the held button fired
  EXPECT_EQ(da, db);
}

TEST(InputScript, RefusesTimeGoingBackwards) {
  InputScript s;
  std::vector<std::string> errors;
  // Time may stand still but not go back: several events at the same second are accepted in the
  // test of every event kind, while 0.5 after 1 is refused.
  EXPECT_FALSE(s.Parse("1 press\n0.5 release\n", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("line 2: the time goes backwards"), std::string::npos);
}

TEST(InputScript, RefusesPositionsNoWindowCouldHaveAndNamesEachLine) {
  // Positions are pixels of a 100x50 window: up to 10 window sizes either way are accepted.
  const struct {
    const char* line;
    const char* says;  // nullptr: accepted
  } lines[] = {
      {"0 pointer 1e39 5", "too far outside the window"},  // finite as a double, not as a float
      {"0 pointer 5 -1e39", "too far outside the window"},
      {"0 touch began 0 1e39 1", "too far outside the window"},
      {"0 touch moved 0 1 1e39", "too far outside the window"},
      {"0 pointer 1001 0", "at most 1000 either way"},
      {"0 pointer 0 501", "at most 500 either way"},
      {"0 pointer nan 5", "is not a pixel position"},
      {"0 pointer inf 5", "is not a pixel position"},
      {"0 pointer 1e400 5", "is not a pixel position"},
      {"0 touch began 0 5 -inf", "is not a pixel position"},
      {"1e400 press", "is not a number"},
      {"0 axis Horizontal nan", "[-1, 1]"},
      {"0 touch began 1e10 5 5", "finger"},
      {"0 pointer 1000 -500", nullptr},
      {"0 pointer -1000 500", nullptr},
      {"0 touch began 0 -1000 -500", nullptr},
  };
  for (const auto& c : lines) {
    InputScript s;
    // The window has to be set before parsing, since Parse is what checks the positions. With
    // 100x50 the limits are 1000 across and 500 down, so 1000 passes and 1001 does not.
    s.SetWindow(100, 50);
    std::vector<std::string> errors;
    const bool ok = s.Parse(std::string("# header\n") + c.line + "\n", errors);
    if (!c.says) {
      EXPECT_TRUE(ok) << c.line << ": " << (errors.empty() ? "" : errors[0]);
      continue;
    }
    EXPECT_FALSE(ok) << c.line;
    ASSERT_EQ(errors.size(), 1u) << c.line;
    EXPECT_EQ(errors[0].rfind("line 2: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << c.line << ": " << errors[0];
  }
}

TEST(InputScript, NamesTheFirstTwentyBadLinesAndCountsTheRest) {
  std::string text;
  // Even values of i give the bad line, and i counts from 0, so the bad lines are 1, 3, 5 and so
  // on: 2500 of the 5000.
  for (int i = 0; i < 5000; ++i) text += i % 2 ? "0 press\n" : "0 jump\n";
  InputScript s;
  std::vector<std::string> errors;
  EXPECT_FALSE(s.Parse(text, errors));
  // Twenty named lines and one closing count. The limit keeps a wrong file, given by mistake, from
  // flooding the log.
  ASSERT_EQ(errors.size(), 21u);
  EXPECT_EQ(errors[0].rfind("line 1: ", 0), 0u) << errors[0];
  // The twentieth bad line is 2 * 19 + 1 = 39, and the 2500 - 20 = 2480 left over are only
  // counted.
  EXPECT_EQ(errors[19].rfind("line 39: ", 0), 0u) << errors[19];
  EXPECT_EQ(errors[20], "and 2480 more bad lines");
  EXPECT_TRUE(s.Events().empty());
}

TEST(InputScript, LoadsOnlyARegularFileOfBoundedSize) {
  TempDir dir;
  const std::string good = (dir / "good.txt").string(), big = (dir / "big.txt").string();
  const std::string fifo = (dir / "fifo").string(), folder = (dir / "folder").string();
  std::ofstream(good) << "0 press\n";
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // The comma expression first creates the file, which resize_file needs to exist, and then yields
  // its path. Growing it to one byte over the limit gives the smallest size that must be refused,
  // without writing the contents.
  std::filesystem::resize_file((std::ofstream(big), big), InputScript::kMaxBytes + 1);
  const struct {
    std::string path;
    const char* says;  // nullptr: loads
  } cases[] = {
      {good, nullptr},
      {(dir / "missing.txt").string(), "cannot be read"},
      {folder, "not a regular file"},
      {fifo, "not a regular file"},  // and it does not wait for a writer
      {"/dev/zero", "not a regular file"},
      {big, "larger than 4 MB"},
  };
  for (const auto& c : cases) {
    InputScript s;
    std::vector<std::string> errors;
    const bool ok = s.Load(c.path, errors);
    if (!c.says) {
      EXPECT_TRUE(ok) << c.path;
      EXPECT_EQ(s.Events().size(), 1u);
      continue;
    }
    EXPECT_FALSE(ok) << c.path;
    // A file that can't be used gives exactly one error, about the file as a whole.
    ASSERT_EQ(errors.size(), 1u) << c.path;
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << c.path << ": " << errors[0];
  }
}

TEST(Program, AnUnknownSceneIsRefusedBeforeTheSavedFileIsTouched) {
  TempDir dir;
  const auto prefs = dir / "p.txt";
  // This text is no valid saved file, so a store that opened it would have to deal with the
  // damage. Finding it unchanged afterwards shows that the scene name was checked first.
  std::ofstream(prefs) << "damaged";
  RunResult r = RunArena("--headless --frames 2 --scene Nope --prefs " + prefs.string(), dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("there is no scene \"Nope\""), std::string::npos) << r.err;
  EXPECT_EQ(ReadAll(prefs), "damaged");
  int files = 0;
  // Everything but the run's captured error output is counted, so a backup or lock file under any
  // name would raise the count above 1.
  for (auto& e : std::filesystem::directory_iterator(dir / "")) files += e.path().filename() != "stderr.txt";
  EXPECT_EQ(files, 1);  // nothing moved aside, no backup, no lock
}

TEST(Program, CountersStopAtTheirLargestValue) {
  TempDir dir;
  const auto prefs = dir / "p.txt";
  // The counter starts at 2147483647, the largest signed 32-bit value. One more game added without
  // a limit would wrap it to -2147483648.
  std::ofstream(prefs) << prefs_file::Serialize({{"PlayedGames", {uint32_t(INT32_MAX), false}}});
  RunResult r = RunArena(
      "--headless --frames 3 --scene Level01 --prefs " + prefs.string() + " --dump-state " + (dir / "d.json").string(),
      dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(ReadAll(dir / "d.json").find("\"gamesPlayed\": 2147483647"), std::string::npos);
  auto saved = prefs_file::Load(prefs.string());
  ASSERT_EQ(saved.status, prefs_file::LoadStatus::Ok);
  // Starting from -1 makes a missing key fail the check. The stored bits are read as signed, so a
  // wrapped counter would show up as negative.
  int64_t played = -1;
  for (auto& [k, v] : saved.entries) {
    if (k == "PlayedGames") played = int32_t(v.bits);
  }
  EXPECT_EQ(played, INT32_MAX);
}

TEST(Program, ATerminationSignalQuitsAtTheEndOfTheFrameAndCommits) {
  TempDir dir;
  const std::string prefs = (dir / "p.txt").string(), dump = (dir / "d.json").string();
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    // Both files from the previous signal's round must go: the wait below takes the appearance of
    // the saved file as the sign that this child has started and committed.
    std::filesystem::remove(prefs);
    std::filesystem::remove(dump);
    // The test forks by itself because it needs the child's process id to signal it while it
    // plays. The child must never return into the test runner, so it either becomes the game or
    // leaves with 127. Its million seconds of play keep it from ending before the signal comes.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::freopen("/dev/null", "w", stderr);
      ::execl(ARENA_BINARY, ARENA_BINARY, "--headless", "--scene", "Level01", "--autoplay", "--seconds", "1e6",
              "--prefs", prefs.c_str(), "--dump-state", dump.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Wait for the first commit (bounded generously: a sanitizer build on a busy machine starts
    // slowly), let it play on, then ask it to stop.
    for (int i = 0; i < 6000 && !std::filesystem::exists(prefs); ++i) ::usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(prefs)) << "no commit within 60 s";
    ::usleep(200000);
    ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A process killed by the signal's default action has not exited in this sense, so this tells
    // a handled signal from an unhandled one.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << sig << " ended the game without a quit";
    // This follows the shell's convention for signals: SIGTERM is 15 and gives 143, SIGINT is 2
    // and gives 130, SIGHUP is 1 and gives 129.
    EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
    // The last frame's money is the saved money: the quit committed.
    const std::string d = ReadAll(dump);
    auto at = d.find("\"MoneyAmount\": ");
    ASSERT_NE(at, std::string::npos) << d.substr(0, 200);
    // The searched text is 15 characters long, quotes, colon and space included, so the number
    // starts right after it.
    const float dumped = std::stof(d.substr(at + 15));
    float saved = -1;
    for (auto& [k, v] : prefs_file::Load(prefs).entries)
      if (k == "MoneyAmountSave") std::memcpy(&saved, &v.bits, sizeof saved);
    // The comparison is exact, so the dump has to print enough digits for the text to read back as
    // the same float.
    EXPECT_EQ(saved, dumped) << "signal " << sig;
  }
}

TEST(Program, AFifoNobodyReadsIsRefusedAsAnOutputInsteadOfWaitedFor) {
  TempDir dir;
  const std::string fifo = (dir / "fifo").string(), link = (dir / "link").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Opening a FIFO for writing normally waits for a reader. The link leads to the same FIFO, so a
  // check that looked only at the link itself would miss it.
  std::filesystem::create_symlink(fifo, link);
  for (const std::string& target : {fifo, link}) {
    for (const char* flag : {"--dump-state", "--screenshot"}) {
      // A run that waits for a reader hangs for good: ended after a minute, it fails.
      RunResult r = program::Run(
          std::string("--headless --frames 2 --prefs ") + (dir / "p.txt").string() + " " + flag + " " + target, dir,
          "stderr.txt", 60);
      // Status 1 sets a failed output apart from a refused command line, which gives 2.
      EXPECT_EQ(r.status, 1) << flag << " " << target << ": " << r.err;
      EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    }
  }
}
