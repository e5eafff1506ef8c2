// Recorded runs: the recorder's lines put every frame's input back exactly; the real program
// replays recorded runs to the same state dump, byte for byte, headless and in a window, saves
// nothing while it does, and refuses a damaged, cut or foreign recording with one clear line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../support/Program.h"
#include "app/InputScript.h"
#include "app/Replay.h"
#include "content/ReplayBar.h"
#include "content/art/Art.h"
#include "platform/Camera.h"
#include "platform/PrefsFile.h"
#include "platform/PrefsStore.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Version.h"

namespace {
using program::Number;
using program::ReadAll;
using program::TempDir;
using program::Top;

bool SameInput(const InputState& a, const InputState& b, std::string& what) {
  auto differ = [&](const char* w) {
    what = w;
    return false;
  };
  if (a.pointer.x != b.pointer.x || a.pointer.y != b.pointer.y) return differ("pointer");
  if (a.pointerHeld != b.pointerHeld || a.pointerPressed != b.pointerPressed ||
      a.pointerReleased != b.pointerReleased || a.pointerOnButton != b.pointerOnButton)
    return differ("pointer's button");
  if (a.focusLost != b.focusLost || a.focusGained != b.focusGained) return differ("focus");
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    if (a.keyHeld[k] != b.keyHeld[k] || a.keyPressed[k] != b.keyPressed[k]) return differ("keys");
  for (int i = 0; i < 2; ++i)
    if (a.axisOverride[i] != b.axisOverride[i] || a.axisOverridden[i] != b.axisOverridden[i]) return differ("axes");
  if (a.touches.size() != b.touches.size()) return differ("finger count");
  for (size_t i = 0; i < a.touches.size(); ++i) {
    const Touch &x = a.touches[i], &y = b.touches[i];
    if (x.fingerId != y.fingerId || x.phase != y.phase || x.position.x != y.position.x ||
        x.position.y != y.position.y || x.onButton != y.onButton || x.drivesPointer != y.drivesPointer)
      return differ("fingers");
  }
  return true;
}
}  // namespace

// Frames of input that the script's own verbs could not put back (a press and a release in one
// frame, a held button with no press, a finger that is a button's, a float that does not survive
// its shortest text through a double, a zero axis that is set) go through the recorder and come
// back exactly, each at its own frame, with frame times that differ by a microsecond.
TEST(Recorder, EveryFrameOfInputComesBackExactly) {
  std::vector<InputState> frames(8);
  frames[0].pointer = {640, 360};
  frames[1] = frames[0];
  frames[1].pointerPressed = frames[1].pointerReleased = true;  // a click inside one frame
  frames[2] = frames[0];
  frames[2].pointerHeld = true;  // held, the press was in no frame (a focus came back)
  frames[2].pointerOnButton = true;
  frames[2].focusGained = true;
  frames[3] = frames[2];
  frames[3].pointer = {std::nextafter(612.3457f, 700.f), 0.1f + 1e-7f};
  frames[3].touches = {{100, {256.5f, 216.25f}, TouchPhase::Began, false, false},
                       {7, {1000.f / 3, 2.f / 3}, TouchPhase::Moved, true, true}};
  frames[4] = frames[3];
  frames[4].touches[0].phase = TouchPhase::Stationary;
  frames[4].touches[1].phase = TouchPhase::Ended;
  frames[4].keyHeld[static_cast<int>(Key::W)] = frames[4].keyPressed[static_cast<int>(Key::W)] = true;
  frames[4].keyHeld[static_cast<int>(Key::F11)] = true;
  frames[5] = frames[4];
  frames[5].axisOverridden[0] = true;  // set, at zero
  frames[5].axisOverride[1] = -0.7f;
  frames[5].axisOverridden[1] = true;
  frames[5].focusLost = true;
  frames[6] = frames[5];  // nothing changes
  frames[7] = InputState{};

  Recording header;
  header.version = kArenaVersion;
  Recorder rec(header);
  rec.SetScreen(1280, 720, 0, false);
  const double dts[] = {1.0 / 60, 1.0 / 60, 0.000001, 0.016667, 0.1, 1.0 / 60, 0.033, 0.000001};
  double now = 0;
  std::vector<double> due;
  InputState state;
  for (size_t f = 0; f < frames.size(); ++f) {
    state.BeginFrame();
    rec.BeginInput(state);
    state = frames[f];
    if (f == 3) rec.Click("PauseButton");
    due.push_back(now + dts[f]);
    rec.EndInput(now + dts[f], dts[f], state);
    now += dts[f];
  }

  // Written and read back as a file would be, then played frame by frame.
  Recording back;
  std::string why;
  ASSERT_TRUE(replay::Read(replay::Write(rec.Get()), back, why)) << why;
  ASSERT_EQ(back.frames.size(), frames.size());
  InputScript script;
  std::vector<std::string> errors;
  ASSERT_TRUE(script.Parse(back.input, errors)) << (errors.empty() ? "" : errors.front()) << "\n" << back.input;
  InputState played;
  now = 0;
  for (size_t f = 0; f < frames.size(); ++f) {
    EXPECT_EQ(back.frames[f], dts[f]) << "frame " << f;
    played.BeginFrame();
    script.ApplyDue(now + back.frames[f], played);
    std::string what;
    EXPECT_TRUE(SameInput(played, frames[f], what)) << "frame " << f << ": the " << what << " differs\n" << back.input;
    now += back.frames[f];
  }
  EXPECT_TRUE(script.Finished());
  int clicks = 0;
  for (const ScriptEvent& e : script.Events())
    if (e.kind == ScriptEvent::Kind::Click) {
      ++clicks;
      EXPECT_EQ(e.routine, "PauseButton");
    }
  EXPECT_EQ(clicks, 1);
}

class ReplayProgramTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  program::RunResult Arena(const std::string& args, int within = 120) {
    return program::Run(args, dir_, "stderr.txt", within);
  }
  // Records a headless run, then replays it headless: both end in the same dump. Returns it.
  std::string RecordAndReplay(const std::string& name, const std::string& args) {
    const auto rec = Arena("--headless --prefs " + Path(name + ".prefs") + " --record " + Path(name + ".rep") +
                           " --dump-state " + Path(name + ".json") + " " + args);
    EXPECT_EQ(rec.status, 0) << rec.command << "\n" << rec.err;
    const auto rep =
        Arena("--headless --replay " + Path(name + ".rep") + " --dump-state " + Path(name + "-again.json"));
    EXPECT_EQ(rep.status, 0) << rep.command << "\n" << rep.err;
    const std::string dump = ReadAll(Path(name + ".json"));
    EXPECT_FALSE(dump.empty()) << name;
    EXPECT_TRUE(dump == ReadAll(Path(name + "-again.json"))) << name << ": the replay ends elsewhere than the run";
    return dump;
  }
  TempDir dir_;
};

// Career with the built-in player, endless on each difficulty, and a scripted shop-then-round run.
TEST_F(ReplayProgramTest, RecordedRunsReplayToTheSameDumpByteForByte) {
  const std::string career = RecordAndReplay("career", "--autoplay --seed 3 --seconds 240");
  EXPECT_EQ(Top(career, "scene"), "\"Level01\"");
  EXPECT_GE(Number(career, "LevelsScript", "currentLevelFloat"), 4) << "the built-in player won levels";

  for (const char* difficulty : {"Extreme", "Hard", "Medium", "Easy"}) {
    const std::string name = difficulty;
    Write(name + ".txt", "0 click EndlessModeButton\n0.1 click " + name + "Button\n");
    const std::string endless = RecordAndReplay(
        name, "--scene \"Start Scene\" --autoplay --seed 11 --seconds 90 --input " + Path(name + ".txt"));
    EXPECT_EQ(Top(endless, "scene"), "\"EndlessMode\"") << name;
    EXPECT_GT(Number(endless, "ScoresScript", "highScoreFloat"), 0) << name;
  }

  {
    PrefsStore store;
    store.Open(Path("shop.prefs"));
    store.SetInt("firstInstallSave", 1);
    store.SetFloat("MoneyAmountSave", 30000);
    store.Flush();
  }
  Write(
      "shop.txt",
      "0.5 click ShopButton\n1.0 click Cur1FR\n1.1 click Cur1FR\n1.5 click NextButton\n"
      "2.0 click BuyCursor2\n2.1 click UseCursor2\n2.6 click BackButton\n3.0 click StartButton\n"
      "4.0 pointer 900 500\n4.1 press\n9 key d down\n11 key d up\n12 touch began 3 200 200\n12.5 touch ended 3 200 200\n"
      "13 focus lost\n13.5 focus gained\n");
  const std::string shop = RecordAndReplay("shop", "--scene \"Start Scene\" --seconds 20 --input " + Path("shop.txt"));
  EXPECT_EQ(Top(shop, "scene"), "\"Level01\"");
  EXPECT_EQ(Number(shop, "ShopScript", "cur2UseInt"), 2) << "the shopping happened";
}

// Ten minutes of the built-in player's career fit in a recording well under a megabyte (its
// pointer moves every frame).
TEST_F(ReplayProgramTest, TenMinutesRecordSmall) {
  const std::string dump = RecordAndReplay("long", "--autoplay --seed 8 --seconds 600");
  EXPECT_GE(Number(dump, "LevelsScript", "currentLevelFloat"), 8);
  EXPECT_LT(std::filesystem::file_size(Path("long.rep")), 600u * 1024);
}

// In a window (SDL's offscreen video driver, real time): the recording replays to the same dump
// headless and in a window at four times the pace, and a replay opens no saved progress of the
// player's.
TEST_F(ReplayProgramTest, AWindowedRunReplaysTheSameHeadlessAndInAWindowAndSavesNothing) {
  auto offscreen = std::make_unique<program::OffscreenWindow>();
  const std::string home = Path("home");
  std::filesystem::create_directory(home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  const auto rec = Arena("--scene Level01 --autoplay --seconds 4 --prefs " + Path("w.prefs") + " --record " +
                         Path("w.rep") + " --dump-state " + Path("w.json"));
  const auto headless = Arena("--headless --replay " + Path("w.rep") + " --dump-state " + Path("w-headless.json"));
  const auto window = Arena("--replay " + Path("w.rep") + " --replay-speed 4 --dump-state " + Path("w-window.json"));
  offscreen.reset();
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(rec.status, 0) << rec.err;
  EXPECT_EQ(headless.status, 0) << headless.err;
  EXPECT_EQ(window.status, 0) << window.err;
  const std::string dump = ReadAll(Path("w.json"));
  EXPECT_GT(std::atof(Top(dump, "frames").c_str()), 60);
  EXPECT_TRUE(dump == ReadAll(Path("w-headless.json"))) << "headless replay";
  EXPECT_TRUE(dump == ReadAll(Path("w-window.json"))) << "windowed replay";
  EXPECT_TRUE(std::filesystem::is_empty(home)) << "a replay made or opened saved progress";
}

// Every way a recording can be wrong is refused in one line (status 2) before anything runs,
// never with a crash or a hang.
TEST_F(ReplayProgramTest, VersionIsPrinted) {
  const std::string out = Path("version.txt");
  ASSERT_EQ(std::system((std::string(ARENA_BINARY) + " --version >" + out).c_str()), 0);
  EXPECT_EQ(ReadAll(out), std::string("arena ") + kArenaVersion + "\n");
}

TEST_F(ReplayProgramTest, DamagedCutAndForeignRecordingsAreRefusedClearly) {
  const auto rec =
      Arena("--headless --autoplay --seconds 20 --prefs " + Path("p.prefs") + " --record " + Path("good.rep"));
  ASSERT_EQ(rec.status, 0) << rec.err;
  const std::string good = ReadAll(Path("good.rep"));
  const size_t head = good.find('\n') + 1;
  std::string flipped = good;
  flipped[head + (good.size() - head) / 2] ^= 0x20;
  std::string foreign = good;
  foreign.replace(foreign.find(kArenaVersion), std::string(kArenaVersion).size(), "0.9.9");

  // Uncompressed bodies, to reach the checks behind the packing.
  const std::string plain = "arena-replay 1 " + std::string(kArenaVersion) + " t ";
  const std::string noPrefs = prefs_file::Serialize({});
  const std::string start = "seed 1\nscene -\nscreen 1280 720 0 0\nadverts - 1 1\nsaving 0\nround 0 run 0\nprefs " +
                            std::to_string(noPrefs.size()) + "\n" + noPrefs;
  const std::string text = start + "frames 2\n0.5*2\ninput 0\n";
  auto withSum = [](const std::string& t) {
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", prefs_file::Checksum(t));
    return t + "end " + sum + "\n";
  };
  auto plainFile = [&](const std::string& b) { return plain + std::to_string(b.size()) + "\n" + b; };
  std::string badSum = withSum(text);
  badSum[5] = '2';

  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "not a recorded round"},
      {"text", "hello\nworld\n", "not a recorded round"},
      {"foreign", foreign, "recorded by version 0.9.9 of the game; this is version"},
      {"cut-head", good.substr(0, head - 3), "damaged"},
      {"cut-half", good.substr(0, head + (good.size() - head) / 2), "damaged or cut short"},
      {"cut-one", good.substr(0, good.size() - 1), "damaged or cut short"},
      {"flipped", flipped, "damaged"},
      {"huge-size", "arena-replay 1 " + std::string(kArenaVersion) + " z 99999999999\nxx", "damaged"},
      {"plain-good", plainFile(withSum(text)), ""},
      {"plain-bad-sum", plainFile(badSum), "checksum does not match"},
      {"plain-no-end", plainFile(text), "last line is not its checksum"},
      {"plain-few-frames", plainFile(withSum(start + "frames 3\n0.5*2\ninput 0\n")), "a frame time \"input\""},
      {"plain-bad-input", plainFile(withSum(start + "frames 1\n0.5\ninput 12\n1 bogus 3 4\n")),
       "line 1: unknown event"},
      {"plain-bad-time", plainFile(withSum(start + "frames 1\nnan\ninput 0\n")), "a frame time"},
  };
  for (const auto& c : cases) {
    Write(std::string(c.name) + ".rep", c.bytes);
    const auto run = Arena("--headless --replay " + Path(std::string(c.name) + ".rep"), 30);
    if (*c.says == '\0') {
      EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
      continue;
    }
    EXPECT_EQ(run.status, 2) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
  }
  // Not a file, nor one that can be read without waiting.
  std::filesystem::create_directory(Path("folder.rep"));
  ASSERT_EQ(::mkfifo(Path("fifo.rep").c_str(), 0600), 0);
  for (const char* name : {"folder.rep", "fifo.rep", "missing.rep"}) {
    const auto run = Arena("--headless --replay " + Path(name), 30);
    EXPECT_EQ(run.status, 2) << name << ": " << run.err;
    EXPECT_NE(run.err.find("cannot be played"), std::string::npos) << name << ": " << run.err;
  }
}

// Every round is kept beside the saved progress as it ends: the last one, and the best endless
// round of each difficulty. A kept round replays to where it ended, and a replay keeps nothing.
TEST_F(ReplayProgramTest, RoundsAreKeptBesideTheSavedProgress) {
  std::filesystem::create_directory(Path("save"));
  const std::string prefs = Path("save/prefs.txt");
  const auto career =
      Arena("--headless --autoplay --seed 4 --seconds 150 --prefs " + prefs + " --dump-state " + Path("career.json"));
  ASSERT_EQ(career.status, 0) << career.err;
  const std::string last = Path("save/replays/last-round.rep");
  Recording round;
  std::string why;
  ASSERT_TRUE(replay::Load(last, round, why)) << why;
  EXPECT_EQ(round.roundKind, "career");
  EXPECT_GT(round.roundFrom, 0u) << "the last of several levels starts after the first";
  const auto again = Arena("--headless --replay " + last + " --dump-state " + Path("last.json"));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(ReadAll(Path("career.json")) == ReadAll(Path("last.json"))) << "the last round ends where the run did";

  // Endless rounds of the extreme difficulty, restarted by the built-in player when it loses.
  Write("extreme.txt", "0 click EndlessModeButton\n0.1 click ExtremeButton\n");
  const auto endless = Arena("--headless --autoplay --seed 9 --seconds 240 --scene \"Start Scene\" --prefs " + prefs +
                             " --input " + Path("extreme.txt") + " --dump-state " + Path("endless.json"));
  ASSERT_EQ(endless.status, 0) << endless.err;
  const std::string dump = ReadAll(Path("endless.json"));
  Recording best;
  ASSERT_TRUE(replay::Load(Path("save/replays/best-endless-extreme.rep"), best, why)) << why;
  EXPECT_EQ(best.roundKind, "endless-extreme");
  EXPECT_GT(best.roundScore, 0);
  EXPECT_EQ(best.roundScore, static_cast<float>(Number(dump, "ScoresScript", "highScoreFloat")))
      << "the best round kept is the record's";
  ASSERT_TRUE(replay::Load(last, round, why)) << why;
  EXPECT_EQ(round.roundKind, "endless-extreme");
  EXPECT_LE(round.roundScore, best.roundScore);

  const auto before = std::filesystem::last_write_time(last);
  const auto watched = Arena("--headless --replay " + Path("save/replays/best-endless-extreme.rep") + " --dump-state " +
                             Path("best.json"));
  ASSERT_EQ(watched.status, 0) << watched.err;
  EXPECT_EQ(Top(ReadAll(Path("best.json")), "scene"), "\"EndlessMode\"");
  EXPECT_EQ(std::filesystem::last_write_time(last), before) << "a replay kept a round of its own";
}

// The bar takes the window's own keys and taps: Space pauses and goes on, the arrows step through
// 1x, 2x and 4x and stop at either end, a tap on a speed picks it, Escape or a tap on leave leaves,
// and a tap beside the bar does nothing.
TEST(ReplayBar, KeysAndTapsWorkTheBar) {
  RegisterArt();
  Screen::width = 1280;
  Screen::height = 720;
  Scene own;
  ReplayBar bar(own);
  bar.Show(0, 60);
  auto key = [](Key k) {
    InputState in;
    in.keyPressed[static_cast<int>(k)] = true;
    return in;
  };
  auto tapOn = [&](const std::string& name, Vec2 off = {}) {
    InputState in;
    SceneObject* o = own.Find(name);
    EXPECT_NE(o, nullptr) << name;
    const Vec3 px = o ? Camera::WorldToScreenPoint(o->Position()) : Vec3{};
    in.pointer = {px.x + off.x, px.y + off.y};
    in.pointerReleased = true;
    return in;
  };
  EXPECT_EQ(bar.Speed(), 1);
  EXPECT_FALSE(bar.Paused());
  EXPECT_EQ(bar.Take(key(Key::Space)), ReplayBar::Action::Pause);
  EXPECT_TRUE(bar.Paused());
  bar.Take(key(Key::Space));
  EXPECT_FALSE(bar.Paused());
  const int rightSteps[] = {2, 4, 4};
  for (int want : rightSteps) {
    bar.Take(key(Key::Right));
    EXPECT_EQ(bar.Speed(), want);
  }
  const int leftSteps[] = {2, 1, 1};
  for (int want : leftSteps) {
    bar.Take(key(Key::Left));
    EXPECT_EQ(bar.Speed(), want);
  }
  for (int speed : {4, 2, 1}) {
    EXPECT_EQ(bar.Take(tapOn("ReplaySpeed" + std::to_string(speed))), ReplayBar::Action::Speed);
    EXPECT_EQ(bar.Speed(), speed);
  }
  EXPECT_EQ(bar.Take(tapOn("ReplayPause")), ReplayBar::Action::Pause);
  EXPECT_TRUE(bar.Paused());
  EXPECT_EQ(bar.Take(tapOn("ReplayBar", {0, 300})), ReplayBar::Action::None) << "above the bar";
  EXPECT_EQ(bar.Take(tapOn("ReplayLeave")), ReplayBar::Action::Leave);
  EXPECT_EQ(bar.Take(key(Key::Escape)), ReplayBar::Action::Leave);
  bar.Show(5, 60);
  EXPECT_NE(own.Find("ReplayClock")->GetComponent<TextLabel>()->text.find("paused"), std::string::npos);
}
