#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// The game's one random stream (the running engine's, seeded by --seed). Integer ranges
// exclude the upper bound; float ranges include both ends.
class Random {
 public:
  static void InitState(uint32_t seed);
  static float value();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static Vector2 insideUnitCircle();
  static Vector2 onUnitCircle();
};

}  // namespace engine
