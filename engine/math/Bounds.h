/*
 * An axis-aligned box stored as a center and half-sizes, from which corners and overlap tests are
 * worked out.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space, as renderers and colliders report it.
struct Bounds {
  Vector3 center;
  // Half the size: a size of (2, 4, 6) is kept as (1, 2, 3).
  Vector3 extents;

  constexpr Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(Vector3 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y && p.z >= min().z &&
           p.z <= max().z;
  }
  // Edges count, so boxes that only touch still intersect.
  bool Intersects(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y &&
           max().y >= o.min().y && min().z <= o.max().z && max().z >= o.min().z;
  }
  void Encapsulate(const Bounds& o);
};

}  // namespace engine
