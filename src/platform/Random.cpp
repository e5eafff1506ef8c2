#include "platform/Random.h"

namespace {
uint64_t gState[2] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull};

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  gState[0] = SplitMix(seed);
  gState[1] = SplitMix(seed);
}

// xorshift128+: fast, and good enough for spawn positions and jitter.
uint64_t Random::Next() {
  uint64_t s1 = gState[0];
  const uint64_t s0 = gState[1];
  gState[0] = s0;
  s1 ^= s1 << 23;
  gState[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return gState[1] + s0;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }
