// A small retro effect synthesizer: one oscillator through an attack / sustain / decay envelope,
// with a frequency slide, vibrato, a resonant-free low-pass and a seedable noise source. Effects
// are built by mixing a few voices; the music sequencer reuses the oscillators.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Assets.h"

namespace synth {

constexpr int kRate = 44100;

enum class Wave { Square, Saw, Sine, Triangle, Noise };

// Deterministic noise: the same seed always gives the same stream.
class Noise {
 public:
  explicit Noise(uint32_t seed = 1) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Signed() { return static_cast<float>(Next() >> 8) / 8388608.f - 1.f; }  // [-1, 1)

 private:
  uint32_t state_;
};

struct Voice {
  Wave wave = Wave::Square;
  float freq = 440;                                       // Hz at the start
  float slide = 0;                                        // octaves per second (negative falls)
  float minFreq = 20;                                     // the slide stops here
  float duty = 0.5f;                                      // square only
  float attack = 0.005f, sustain = 0.05f, decay = 0.15f;  // seconds
  float punch = 0;                                        // extra level at the start of the sustain, fading over it
  float vibratoDepth = 0, vibratoHz = 6;                  // depth in semitones
  float lowpass = 0;                                      // cutoff Hz at the start, 0 = off
  float lowpassSlide = 0;                                 // octaves per second
  float volume = 1;
  float delay = 0;  // seconds of silence before the voice starts
  uint32_t seed = 1;

  float Seconds() const { return delay + attack + sustain + decay; }
};

// Renders one voice as floats (about -1..1).
std::vector<float> Render(const Voice& v);
// Adds `src` into `dst` from sample `at` on, growing `dst` as needed.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at = 0, float gain = 1);
// Scales so the largest magnitude is `peakDb` dBFS and converts to 16-bit (never clips).
SoundClip Normalized(const std::vector<float>& samples, float peakDb = -1.f);
// Its parts, for a clip normalised a stretch at a time: the largest magnitude so far (`peak`
// before these `n`), the gain that brings a peak to `peakDb`, and the conversion with a gain.
float Peak(const float* samples, size_t n, float peak);
float NormalGain(float peak, float peakDb = -1.f);
void ToSamples(const float* samples, size_t n, float gain, int16_t* out);

// One sample of a band-limited-enough oscillator at phase p in [0, 1).
float Osc(Wave w, float p, float duty, Noise& noise, float& held, float& lastPhase);

}  // namespace synth
