// The two volumes of the sound layer, music and effects: each scales the players of its kind,
// a change reaches the voices already sounding at once, and the other kind is left alone.
#include <gtest/gtest.h>

#include <map>

#include "platform/Audio.h"

namespace {

// Remembers the last volume each voice was given.
class RecordingDevice : public AudioDevice {
 public:
  std::map<int, float>* volumes;
  explicit RecordingDevice(std::map<int, float>* v) : volumes(v) {}
  int Play(const std::string&, float volume, float, bool) override {
    (*volumes)[next_] = volume;
    return next_++;
  }
  void Stop(int voice) override { volumes->erase(voice); }
  bool IsPlaying(int voice) const override { return volumes->count(voice) > 0; }
  void SetVolume(int voice, float volume) override {
    if (volumes->count(voice)) (*volumes)[voice] = volume;
  }
  void SetPaused(int, bool) override {}
  bool IsPaused(int) const override { return false; }

 private:
  int next_ = 1;
};

class AudioBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::SetDevice(std::make_unique<RecordingDevice>(&volumes));
    Audio::ResetCounts();
  }
  void TearDown() override {
    Audio::SetBusVolume(SoundBus::Music, 1);
    Audio::SetBusVolume(SoundBus::Effects, 1);
    Audio::SetDevice(nullptr);
  }
  std::map<int, float> volumes;
};

TEST_F(AudioBusTest, EachKindsVolumeScalesItsPlayersAndReachesSoundingVoicesAtOnce) {
  AudioSource music, shot;
  music.clip = "music";
  music.loop = true;
  music.volume = 0.5f;
  music.bus = SoundBus::Music;
  shot.clip = "shoot";
  shot.volume = 0.8f;
  music.Play();
  shot.Play();
  ASSERT_EQ(volumes.size(), 2u);
  const int musicVoice = volumes.begin()->first, shotVoice = std::next(volumes.begin())->first;
  EXPECT_FLOAT_EQ(volumes[musicVoice], 0.5f);
  EXPECT_FLOAT_EQ(volumes[shotVoice], 0.8f);

  Audio::SetBusVolume(SoundBus::Music, 0.3f);
  EXPECT_FLOAT_EQ(volumes[musicVoice], 0.15f) << "the sounding music follows at once";
  EXPECT_FLOAT_EQ(volumes[shotVoice], 0.8f) << "the effects are another kind";
  EXPECT_FLOAT_EQ(Audio::DeviceVolumes().at("music"), 0.15f);

  Audio::SetBusVolume(SoundBus::Effects, 0.5f);
  shot.Play();
  EXPECT_FLOAT_EQ(volumes.rbegin()->second, 0.4f) << "a new effect plays at its kind's volume";
  EXPECT_FLOAT_EQ(volumes[musicVoice], 0.15f);
  EXPECT_FLOAT_EQ(Audio::DeviceVolumes().at("shoot"), 0.4f);

  music.SetVolume(1);  // the player's own volume still counts, times its kind's
  EXPECT_FLOAT_EQ(volumes[musicVoice], 0.3f);
  Audio::SetBusVolume(SoundBus::Music, 0);
  EXPECT_FLOAT_EQ(volumes[musicVoice], 0) << "silent, and still playing";
  EXPECT_TRUE(music.IsPlaying());
  Audio::SetBusVolume(SoundBus::Music, 7);
  EXPECT_FLOAT_EQ(Audio::BusVolume(SoundBus::Music), 1) << "kept within 0 to 1";
}

TEST_F(AudioBusTest, APlayerThatIsGoneIsNotReached) {
  {
    AudioSource gone;
    gone.clip = "music";
    gone.loop = true;
    gone.bus = SoundBus::Music;
    gone.Play();
  }
  EXPECT_TRUE(volumes.empty()) << "a looping player stops its voice when it goes";
  Audio::SetBusVolume(SoundBus::Music, 0.5f);  // must not touch the player that is gone
  EXPECT_TRUE(volumes.empty());
}

}  // namespace
