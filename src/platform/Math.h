// Small vector, colour and number helpers shared by the engine and the game.
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

// Supplies float vectors of two and three components, an RGBA colour and free functions that
// clamp, blend, measure and turn them, all taking their operands by value. The blends clamp t to
// 0..1 first, so they stop at either end instead of running past it. Angles go in and come out in
// degrees, with radians used only around the trigonometric calls.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float m = Magnitude();
    // A vector no longer than 1e-5 gives zero, which avoids dividing by zero, so the result is not
    // always of unit length.
    return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can stand wherever a Vec3 is wanted, at z 0; the way back drops z and must
  // be asked for with XY().
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {x, y}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Channels given from 0 to 255.
  static constexpr Color Bytes(float r, float g, float b, float a = 255) {
    // Nothing is clamped: 255 gives 1, and a larger channel gives more than 1.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
};

namespace mathf {
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 0.01745329f;

// Tests the lower bound first, as the rules expect.
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// If the bounds cross, the lower test wins: with lo 5 and hi 3, 4 gives 5 while 6 gives 3.
inline constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline constexpr Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Vec2 ClampMagnitude(Vec2 v, float len) {
  float m2 = v.SqrMagnitude();
  // Comparing squares saves the root for vectors that are too long: (3, 4) with len 2 has 25 > 4
  // and is scaled by 2/5 to (1.2, 1.6). len must not be negative, as squaring hides its sign.
  return m2 > len * len ? v * (len / std::sqrt(m2)) : v;
}
inline Vec3 ClampMagnitude(Vec3 v, float len) {
  float m2 = v.SqrMagnitude();
  // z counts towards the length and is scaled too.
  return m2 > len * len ? v * (len / std::sqrt(m2)) : v;
}
// Angle in degrees of the direction (dx, dy), counter-clockwise from +x.
inline float AngleOf(float dx, float dy) { return std::atan2(dy, dx) * Rad2Deg; }
// Rotations about z blended by t as unit quaternions are (normalised linear interpolation, the
// shorter way round), as an angle in degrees in (-180, 180].
inline float NlerpAngle(float fromDeg, float toDeg, float t) {
  t = Clamp01(t);
  // A turn about z by an angle is the quaternion with w = cos and z = sin of half that angle.
  const float a = fromDeg * Deg2Rad * 0.5f, b = toDeg * Deg2Rad * 0.5f;
  float aw = std::cos(a), az = std::sin(a), bw = std::cos(b), bz = std::sin(b);
  // A quaternion and its negative are the same rotation, so flipping one end takes the shorter
  // arc: 10 to 350 at t 0.5 gives 0, not 180.
  if (aw * bw + az * bz < 0) {
    bw = -bw;
    bz = -bz;
  }
  // Left unnormalised because atan2 needs only the ratio. The speed is uneven: 0 to 90 at t 0.25
  // gives about 21.6, not 22.5.
  const float w = aw + (bw - aw) * t, z = az + (bz - az) * t;
  float deg = 2 * std::atan2(z, w) * Rad2Deg;
  // Doubling atan2 reaches at most a full turn either way, so one correction is enough: 350
  // becomes -10.
  if (deg > 180) deg -= 360;
  if (deg <= -180) deg += 360;
  return deg;
}
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float m = d.Magnitude();
  // Returning the target itself prevents overshoot and rounding drift: with a step of 3 towards
  // 10, 8 lands on 10. The zero test keeps a negative step from dividing by zero.
  if (m <= maxStep || m == 0) return to;
  return from + d / m * maxStep;
}
}  // namespace mathf

// Adds one to a counter that must never wrap: at its type's maximum it stays there.
template <typename T>
constexpr void SaturatingIncrement(T& counter) {
  // Tested before adding, so a uint8_t at 255 stays 255 instead of wrapping to 0.
  if (counter < std::numeric_limits<T>::max()) ++counter;
}
