// The effect synthesiser on single voices: the envelope's length and shape, the seeded noise, the
// mixing and the normalisation to 16-bit samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gen/Synth.h"

namespace {

TEST(SynthVoice, TheEnvelopeGivesTheVoiceItsLengthSilenceBeforeAndAFadeToNothing) {
  synth::Voice v;
  v.wave = synth::Wave::Square;
  // Lengths that are whole binary fractions of a second, so each part's count of samples is exact.
  v.delay = 1.f / 128;   // 344 samples
  v.attack = 1.f / 64;   // 689
  v.sustain = 1.f / 32;  // 1378
  v.decay = 1.f / 16;    // 2756
  const std::vector<float> out = synth::Render(v);
  const size_t pre = 344, a = 689, s = 1378;
  ASSERT_EQ(out.size(), pre + a + s + 2756);
  for (size_t i = 0; i < pre; ++i) ASSERT_EQ(out[i], 0.f) << i;
  // A square wave at full level through the sustain, rising through the attack, dying in the decay.
  for (size_t i = pre + a; i < pre + a + s; ++i) ASSERT_FLOAT_EQ(std::fabs(out[i]), 1.f) << i;
  EXPECT_LT(std::fabs(out[pre + a / 4]), 0.3f);
  EXPECT_LT(std::fabs(out.back()), 0.01f);
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  EXPECT_FLOAT_EQ(peak, 1.f);
}

TEST(SynthVoice, NoiseRepeatsForItsSeedAndChangesWithIt) {
  synth::Voice v;
  v.wave = synth::Wave::Noise;
  v.seed = 7;
  const std::vector<float> a = synth::Render(v), b = synth::Render(v);
  EXPECT_EQ(a, b);
  v.seed = 8;
  EXPECT_NE(a, synth::Render(v));
  synth::Noise noise(3);
  for (int i = 0; i < 1000; ++i) {
    const float x = noise.Signed();
    ASSERT_GE(x, -1.f);
    ASSERT_LT(x, 1.f);
  }
}

TEST(SynthMix, MixingGrowsTheTrackAndNormalisingHitsThePeakWithoutClipping) {
  std::vector<float> track = {0.5f, 0.5f};
  synth::MixInto(track, {1.f, -3.f, 2.f}, 1, 0.5f);
  EXPECT_EQ(track, (std::vector<float>{0.5f, 1.f, -1.5f, 1.f}));

  const SoundClip clip = synth::Normalized({0.f, 0.25f, -2.f, 1.f}, -6.f);
  EXPECT_EQ(clip.sampleRate, synth::kRate);
  const int target = static_cast<int>(std::lround(32767 * std::pow(10.f, -6.f / 20.f)));
  ASSERT_EQ(clip.samples.size(), 4u);
  EXPECT_EQ(clip.samples[0], 0);
  EXPECT_EQ(clip.samples[2], -target);  // the loudest sample lands on the peak
  EXPECT_NEAR(clip.samples[3], target / 2, 1);
  // At 0 dB the peak is the largest magnitude that still has a mirror, never past it.
  const SoundClip full = synth::Normalized({-1.f, 1.f}, 0.f);
  EXPECT_EQ(full.samples, (std::vector<int16_t>{-32767, 32767}));
  // Silence stays silent rather than dividing by its zero peak.
  EXPECT_EQ(synth::Normalized({0.f, 0.f}).samples, (std::vector<int16_t>{0, 0}));
}

}  // namespace
