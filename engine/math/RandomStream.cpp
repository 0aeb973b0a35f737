/*
 * Turns a 32-bit seed into four words of state and draws from them. Everything random here comes
 * from NextU32, so the same seed and the same order of calls give the same results.
 */
#include "engine/math/RandomStream.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// k must lie in 1..31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

uint32_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

}  // namespace

void RandomStream::Seed(uint32_t seed) {
  uint64_t state = seed;
  for (uint32_t& s : s_) s = SplitMix(state);
  // From an all-zero state NextU32 would return 0 for ever.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomStream::NextU32() {
  uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

float RandomStream::value() {
  // 24 bits over (2^24 - 1) so that both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range answers its lower bound rather than failing.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the difference can exceed int, as from -2000000000 to 2000000000.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the distribution even for spans that don't divide 2^32.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t r;
  // For a span of 10 the limit is 4294967290; the six values from there up are drawn again, so one
  // call may use several draws.
  do {
    r = NextU32();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector2 RandomStream::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
  // quarter of the disc.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector2 RandomStream::onUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
