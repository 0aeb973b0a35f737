#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// One seedable pseudo-random stream (xoshiro128**). Integer ranges exclude the upper bound;
// float ranges include both ends.
class RandomStream {
 public:
  explicit RandomStream(uint32_t seed = 1) { Seed(seed); }

  void Seed(uint32_t seed);
  uint32_t NextU32();
  // 0..1 inclusive.
  float value();
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  Vector2 insideUnitCircle();
  Vector2 onUnitCircle();

 private:
  uint32_t s_[4];
};

}  // namespace engine
