#pragma once

#include <cstdint>

#include "engine/math/RandomStream.h"

namespace engine {

// For its lifetime the draws of Random come from a stream of their own, derived from the
// running stream's state without advancing it; the running stream carries on afterwards as if
// nothing had been drawn. A self-contained random piece (a shop's stock) so leaves everything
// that the same seed builds after it unchanged.
class ScopedRandomStream {
 public:
  // `salt` tells apart pieces that start from the same state.
  explicit ScopedRandomStream(uint32_t salt);
  ~ScopedRandomStream();
  ScopedRandomStream(const ScopedRandomStream&) = delete;
  ScopedRandomStream& operator=(const ScopedRandomStream&) = delete;

 private:
  RandomStream saved_;
};

}  // namespace engine
