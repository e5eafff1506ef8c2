// The mixer device on SDL's dummy sound driver (no hardware needed), clip resampling, and the
// sound layer's two volumes reaching the mixer's channels.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/sdl/SdlAudio.h"

namespace {

SoundClip Ramp(int n) {
  SoundClip c;
  c.sampleRate = 22050;
  for (int i = 0; i < n; ++i) c.samples.push_back(static_cast<int16_t>(i * 10));
  return c;
}

TEST(SdlAudioTest, ResamplingChangesLengthByThePitchAndFillsEveryChannel) {
  SoundClip clip = Ramp(1001);
  struct Case {
    float pitch;
    int outRate, channels;
    size_t frames;
  };
  const Case cases[] = {
      {1, 22050, 1, 1001}, {2, 22050, 1, 501}, {0.5f, 22050, 2, 2001}, {1, 44100, 2, 2001}, {2, 44100, 2, 1001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " rate " << c.outRate);
    auto out = ResampleClip(clip, c.pitch, c.outRate, c.channels);
    ASSERT_EQ(out.size(), c.frames * c.channels);
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out[out.size() - 1], 10000);  // ends on the clip's last sample
    if (c.channels == 2) {
      EXPECT_EQ(out[2], out[3]);
    }
  }
  // Halfway between two samples is their mean.
  auto slow = ResampleClip(clip, 0.5f, 22050, 1);
  EXPECT_EQ(slow[1], 5);
  EXPECT_TRUE(ResampleClip(SoundClip{}, 1, 44100, 2).empty());
  EXPECT_TRUE(ResampleClip(clip, 0, 44100, 2).empty());
}

TEST(SdlAudioTest, PlaysStopsAndReusesConvertedClips) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Sounds::Register("test_beep", [] { return Ramp(44100); });
  std::string error;
  auto dev = SdlAudioDevice::Open(&error);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(dev) << error;

  int a = dev->Play("test_beep", 1, 1, false);
  ASSERT_GT(a, 0);
  EXPECT_TRUE(dev->IsPlaying(a));
  int b = dev->Play("test_beep", 0.5f, 1, true);
  EXPECT_NE(a, b);
  EXPECT_EQ(dev->ChunksBuilt(), 1);  // the same clip at the same pitch is converted once
  dev->Play("test_beep", 1, 1.5f, false);
  EXPECT_EQ(dev->ChunksBuilt(), 2);

  dev->Stop(a);
  EXPECT_FALSE(dev->IsPlaying(a));
  EXPECT_TRUE(dev->IsPlaying(b));
  dev->SetVolume(b, 0.2f);  // harmless on a live voice and on a stopped one
  dev->SetVolume(a, 0.2f);
  EXPECT_EQ(dev->Play("no_such_clip", 1, 1, false), -1);
  EXPECT_FALSE(dev->IsPlaying(-1));
}

// The two volumes of the sound layer reach SDL's mixer: the music's channel and an effect's take
// their player's volume times their kind's, and a change of the music's kind is set on its
// sounding channel at once.
TEST(SdlAudioTest, EachKindsVolumeReachesTheMixersChannels) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Sounds::Register("test_tone", [] { return Ramp(44100); });
  std::string error;
  auto dev = SdlAudioDevice::Open(&error);
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(dev) << error;
  Audio::SetDevice(std::move(dev));
  auto channelVolume = [] {
    // The one channel sounding.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
      if (Mix_Playing(ch)) return Mix_Volume(ch, -1);
    return -1;
  };
  {
    AudioSource loop;
    loop.clip = "test_tone";
    loop.loop = true;
    loop.volume = 0.5f;
    loop.bus = SoundBus::Music;
    Audio::SetBusVolume(SoundBus::Music, 0.6f);
    loop.Play();
    EXPECT_EQ(channelVolume(), std::lround(0.5 * 0.6 * MIX_MAX_VOLUME));
    Audio::SetBusVolume(SoundBus::Music, 0.2f);
    EXPECT_EQ(channelVolume(), std::lround(0.5 * 0.2 * MIX_MAX_VOLUME)) << "the sounding channel follows at once";
    Audio::SetBusVolume(SoundBus::Effects, 0.9f);
    EXPECT_EQ(channelVolume(), std::lround(0.5 * 0.2 * MIX_MAX_VOLUME)) << "the other kind's change leaves it";
    loop.Stop();
  }
  AudioSource shot;
  shot.clip = "test_tone";
  shot.volume = 0.8f;
  Audio::SetBusVolume(SoundBus::Effects, 0.5f);
  shot.Play();
  EXPECT_EQ(channelVolume(), std::lround(0.8 * 0.5 * MIX_MAX_VOLUME));
  shot.Stop();
  Audio::SetBusVolume(SoundBus::Music, 1);
  Audio::SetBusVolume(SoundBus::Effects, 1);
  Audio::SetDevice(nullptr);
}

}  // namespace
