// The one seedable random generator of the game, with the two kinds of draw the rules use.
#pragma once
#include <cstdint>

class Random {
 public:
  static void Seed(uint64_t seed);
  // A whole number in [a, b): b is never drawn. Returns a when b <= a.
  static int Range(int a, int b);
  // A real number in [a, b], both ends included.
  static float Range(float a, float b);
  // A real in [0, 1].
  static float Value();

 private:
  static uint64_t Next();
};
