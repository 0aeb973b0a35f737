/*
 * A rectangle kept as a corner and a size, where either side may be negative. The edge getters put
 * each pair of edges in order, and the tests below go through them, so flipped rectangles work
 * too.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  static Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  // With x = 5 and width = -2 the edges are 3 and 5.
  float xMin() const { return width >= 0 ? x : x + width; }
  float xMax() const { return width >= 0 ? x + width : x; }
  float yMin() const { return height >= 0 ? y : y + height; }
  float yMax() const { return height >= 0 ? y + height : y; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 size() const { return {width, height}; }

  // The upper edges are left out, so a point on a border shared by two neighbours belongs to one
  // of them.
  bool Contains(Vector2 p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  // Compares the stored numbers exactly, so a flipped rectangle differs from an upright one over
  // the same area.
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

}  // namespace engine
