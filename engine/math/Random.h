#pragma once

#include <cstdint>

#include "engine/math/RandomStream.h"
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
  // One draw of the stream, to seed a stream of a piece's own with.
  static uint32_t NextSeed();
};

// For its lifetime the draws of Random come from `stream`, and the running stream waits
// untouched; afterwards `stream` holds where its draws left off. A piece that draws from its
// own stream over many frames (a room's build) gives the same results however its work is
// spread over frames and whatever else draws in between.
class RandomStreamSwap {
 public:
  explicit RandomStreamSwap(RandomStream& stream);
  ~RandomStreamSwap();
  RandomStreamSwap(const RandomStreamSwap&) = delete;
  RandomStreamSwap& operator=(const RandomStreamSwap&) = delete;

 private:
  RandomStream& stream_;
  RandomStream& running_;
};

}  // namespace engine
