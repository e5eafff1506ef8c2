/*
 * Turns a voice description into float samples, mixes such buffers and converts them to 16-bit
 * clips. Each sample passes from the oscillator through the optional low-pass, then the envelope
 * and volume. Noise and filter state live inside one render, so the same voice gives the same
 * samples. Normalising takes two passes, because the gain depends on the peak of the whole signal.
 */
#include "gen/Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {
constexpr float kTwoPi = 6.28318530718f;
}

float Osc(Wave w, float p, float duty, Noise& noise, float& held, float& lastPhase) {
  switch (w) {
    case Wave::Square: return p < duty ? 1.f : -1.f;
    case Wave::Saw: return 1.f - 2.f * p;
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
    case Wave::Noise:
      // A new random value 32 times per period, so the pitch still colours the noise.
      if (static_cast<int>(p * 32) != static_cast<int>(lastPhase * 32) || p < lastPhase) held = noise.Signed();
      // Remembering the phase lets the next call detect a new 1/32 slot or a wrap past 1; in
      // between, the held value repeats.
      lastPhase = p;
      return held;
  }
  return 0;
}

std::vector<float> Render(const Voice& v) {
  const size_t pre = static_cast<size_t>(v.delay * kRate);
  // At least one sample, as the envelope divides by this length; decay gets the same floor.
  const size_t a = std::max<size_t>(1, static_cast<size_t>(v.attack * kRate));
  const size_t s = static_cast<size_t>(v.sustain * kRate);
  const size_t d = std::max<size_t>(1, static_cast<size_t>(v.decay * kRate));
  std::vector<float> out(pre + a + s + d, 0.f);
  Noise noise(v.seed);
  float held = noise.Signed(), lastPhase = 0;
  double phase = 0;
  float lp = 0, lp2 = 0, k = 1;
  for (size_t i = 0; i < a + s + d; ++i) {
    float t = static_cast<float>(i) / kRate;
    float env;
    // Rises from 0 to 1, then jumps to 1 + punch and fades back towards 1: punch 0.5 gives 1.5,
    // and 1.25 halfway through the sustain.
    if (i < a) env = static_cast<float>(i) / a;
    else if (i < a + s) env = 1.f + v.punch * (1.f - static_cast<float>(i - a) / std::max<size_t>(1, s));
    else env = 1.f - static_cast<float>(i - a - s) / d;
    env = std::max(0.f, env);
    // With slide -1, 440 Hz falls to 220 Hz after one second. Vibrato comes after the floor, so it
    // can dip below minFreq.
    float f = v.slide != 0 ? std::max(v.minFreq, v.freq * std::exp2(v.slide * t)) : v.freq;
    if (v.vibratoDepth > 0) f *= std::exp2(v.vibratoDepth / 12.f * std::sin(kTwoPi * v.vibratoHz * t));
    phase += f / kRate;
    phase -= std::floor(phase);
    float x = Osc(v.wave, static_cast<float>(phase), v.duty, noise, held, lastPhase);
    if (v.lowpass > 0) {
      // Without a cutoff slide, k is worked out once, on the first sample.
      if (v.lowpassSlide != 0 || i == 0) {
        float cutoff = std::clamp(v.lowpass * std::exp2(v.lowpassSlide * t), 20.f, kRate * 0.45f);
        k = 1.f - std::exp(-kTwoPi * cutoff / kRate);
      }
      lp += (x - lp) * k;  // two one-pole stages: 12 dB per octave
      lp2 += (lp - lp2) * k;
      x = lp2;
    }
    out[pre + i] = x * env * v.volume;
  }
  return out;
}

void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

float Peak(const float* samples, size_t n, float peak) {
  for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

float NormalGain(float peak, float peakDb) {
  // At -1 dB the target is about 29204.
  const float target = 32767.f * std::pow(10.f, peakDb / 20.f);
  // Silence gets gain 0, avoiding a division by zero.
  return peak > 0 ? target / peak : 0.f;
}

void ToSamples(const float* samples, size_t n, float gain, int16_t* out) {
  for (size_t i = 0; i < n; ++i) {
    long v = std::lround(samples[i] * gain);
    out[i] = static_cast<int16_t>(std::clamp<long>(v, -32767, 32767));
  }
}

SoundClip Normalized(const std::vector<float>& samples, float peakDb) {
  SoundClip clip;
  clip.sampleRate = kRate;
  const float k = NormalGain(Peak(samples.data(), samples.size(), 0.f), peakDb);
  clip.samples.resize(samples.size());
  ToSamples(samples.data(), samples.size(), k, clip.samples.data());
  return clip;
}

}  // namespace synth
