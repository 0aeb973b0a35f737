#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Equal to the last bit, down to the sign of a zero (== calls -0 and 0 equal, NaN unequal).
inline bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Float helpers with the names game code expects. All 32-bit, like the game's numbers.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = INFINITY;

  static float Abs(float v) { return std::fabs(v); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // Integer sums and products that stop at the ends of int instead of wrapping.
  static int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<long long>(a) + b); }
  static int SaturatingMultiply(int a, int b) { return ClampToInt(static_cast<long long>(a) * b); }
  static int ClampToInt(long long v) {
    constexpr long long kLow = std::numeric_limits<int>::min();
    constexpr long long kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(v < kLow ? kLow : (v > kHigh ? kHigh : v));
  }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float a, float b) { return std::pow(a, b); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  // Half-way cases go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
  static float Round(float v) { return std::nearbyint(v); }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
  }
  // from + (to - from) * (3t^2 - 2t^3), t clamped to 0..1.
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float Repeat(float t, float length) {
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  // Turns an angle (degrees) toward a target angle the short way round by at most maxDelta.
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (Abs(delta) <= maxDelta) return current + delta;
    return current + Sign(delta) * maxDelta;
  }
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }
};

}  // namespace engine
