// The music made in the background: the menu does not wait for it, it starts on the first frame
// after it is ready, and the music switch pressed before then is honoured when it is.
#include <chrono>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

#include "../support/CaseName.h"
#include "content/sound/Sound.h"
#include "menu_fixture.h"
#include "platform/Assets.h"
#include "platform/Audio.h"

namespace {

// A sound device that has a clip ready only once Sounds has it whole, as the mixer device does,
// and keeps every Play it is asked for.
class WaitingDevice : public AudioDevice {
 public:
  explicit WaitingDevice(std::vector<std::string>* plays) : plays_(plays) {}
  int Play(const std::string& clip, float, float, bool loop) override {
    plays_->push_back(clip);
    const int id = next_++;
    if (loop) looping_.insert(id);
    return id;
  }
  void Stop(int voice) override { looping_.erase(voice); }
  bool IsPlaying(int voice) const override { return looping_.count(voice) > 0; }
  void SetVolume(int, float) override {}
  void SetPaused(int, bool) override {}
  bool IsPaused(int) const override { return false; }
  bool ClipReady(const std::string& clip) const override { return Sounds::Ready(clip); }

 private:
  std::vector<std::string>* plays_;
  int next_ = 1;
  std::set<int> looping_;
};

// A stand-in for the music that is whole after a set number of pieces.
class CountedJob : public SoundJob {
 public:
  explicit CountedJob(int pieces) : left_(pieces) {}
  bool Advance() override { return --left_ <= 0; }
  SoundClip Take() override {
    SoundClip c;
    c.samples.assign(100, 7);
    return c;
  }

 private:
  int left_;
};

class MusicReadyTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Audio::SetDevice(std::make_unique<WaitingDevice>(&plays_));
  }
  void TearDown() override {
    Sounds::StopMaking();
    Audio::SetDevice(nullptr);
    RegisterSounds();  // the real music back for the tests that follow
    MenuFixture::TearDown();
  }
  int MusicPlays() const {
    int n = 0;
    for (const auto& p : plays_) n += p == "music";
    return n;
  }
  AudioSource* Track() { return On<AudioSource>("Music"); }

  std::vector<std::string> plays_;
};

}  // namespace

namespace {
// The clip takes `pieces` pieces, one after each frame as the frame loop does them; frames are
// counted from the menu's first. The switch is pressed before the frames listed; the window loses
// and gets back the focus in the frames given (0: never).
struct SwitchCase {
  const char* what;
  int pieces;
  std::vector<int> presses;
  int startsAt;  // the frame the music starts in, 0 for never
  bool playingAtEnd;
  int focusLostIn = 0, focusGainedIn = 0;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.what; }
class MusicSwitchTimingTest : public MusicReadyTest, public ::testing::WithParamInterface<SwitchCase> {};
}  // namespace

TEST_P(MusicSwitchTimingTest, TheMusicStartsOnTheFirstFrameAfterItIsReadyAndTheSwitchPressedBeforeHolds) {
  const SwitchCase& c = GetParam();
  SCOPED_TRACE(c.what);
  Sounds::RegisterInPieces("music", [n = c.pieces] { return std::make_unique<CountedJob>(n); });
  Sounds::StartMaking(false);
  Load("Start Scene");
  constexpr int kFrames = 12;
  int startedIn = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (int p : c.presses) {
      if (p == frame) {
        ASSERT_TRUE(Click("MusicButton")) << "frame " << frame;
      }
    }
    Input::State().focusLost = frame == c.focusLostIn;
    Input::State().focusGained = frame == c.focusGainedIn;
    Step();
    Sounds::MakeNextPiece();
    if (MusicPlays() > 0 && startedIn == 0) startedIn = frame;
    EXPECT_EQ(Sounds::Ready("music"), frame >= c.pieces) << "frame " << frame;
  }
  EXPECT_EQ(startedIn, c.startsAt);
  EXPECT_EQ(MusicPlays(), c.startsAt ? 1 : 0) << "started once, when it started";
  EXPECT_EQ(Audio::PlayCount("music"), MusicPlays()) << "counted only when really played";
  ASSERT_NE(Track(), nullptr);
  EXPECT_EQ(Track()->IsPlaying(), c.playingAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, MusicSwitchTimingTest,
    ::testing::Values(SwitchCase{"ready after the first frame", 1, {}, 2, true},
                      SwitchCase{"ready after frame 5", 5, {}, 6, true},
                      SwitchCase{"switched off before it is ready", 5, {3}, 0, false},
                      SwitchCase{"off, then on again, before it is ready", 5, {2, 4}, 6, true},
                      SwitchCase{"off before it is ready, on after", 5, {2, 9}, 9, true},
                      SwitchCase{"off after it started", 5, {8}, 6, false},
                      SwitchCase{"made while the window is in the background", 5, {}, 10, true, 3, 10},
                      SwitchCase{"in the background and back before it is ready", 5, {}, 6, true, 2, 4},
                      SwitchCase{"the switch pressed with no focus back", 5, {4, 6}, 6, true, 2, 0}),
    testing_support::NamedBy<&SwitchCase::what>{});

TEST_F(MusicReadyTest, TheRealMusicMadeOnTheWorkerStartsWhenHandedOverAndIsTheSameLoop) {
  const SoundClip whole = MakeSound("music");  // made at once, on this thread
  Sounds::StartMaking(true);
  Load("Start Scene");
  Step();
  // The frames go on while the worker makes the loop; the music starts once it is handed over.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (MusicPlays() == 0 && std::chrono::steady_clock::now() < giveUp) {
    EXPECT_FALSE(Track()->IsPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Step();
  }
  ASSERT_EQ(MusicPlays(), 1);
  EXPECT_TRUE(Sounds::Ready("music"));
  EXPECT_TRUE(Track()->IsPlaying());
  EXPECT_EQ(Sounds::Get("music").samples, whole.samples) << "the pieces make the same loop";
  Steps(3);
  EXPECT_EQ(MusicPlays(), 1);
}

TEST_F(MusicReadyTest, AskingForTheMusicBeforeTheWorkerIsDoneGivesTheWholeLoop) {
  const SoundClip whole = MakeSound("music");
  Sounds::StartMaking(true);
  const SoundClip& got = Sounds::Get("music");  // finished here, piece by piece with the worker
  EXPECT_TRUE(Sounds::Ready("music"));
  EXPECT_EQ(got.samples, whole.samples);
}
