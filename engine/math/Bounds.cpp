/*
 * Grows a box to cover another by merging their corners on each axis.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(const Bounds& o) {
  Vector3 lo(std::min(min().x, o.min().x), std::min(min().y, o.min().y),
             std::min(min().z, o.min().z));
  Vector3 hi(std::max(max().x, o.max().x), std::max(max().y, o.max().y),
             std::max(max().z, o.max().z));
  // Both corners are worked out before this, since min() and max() read the fields written here.
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

}  // namespace engine
