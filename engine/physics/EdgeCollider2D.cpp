/*
 * Keeps a checked list of points and a radius, and gives them to the shape sink as a chain of
 * separate edges. A rejected value leaves the old shape untouched.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/physics/B2Convert.h"

namespace engine {

// A unit-long flat floor until the game gives points.
EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  if (!std::all_of(points.begin(), points.end(), physics_detail::IsFinite)) {
    WarnBadInput("points must be finite; ignored");
    return;
  }
  if (points.size() < 2) {
    WarnBadInput("an edge needs at least two points; ignored");
    return;
  }
  points_ = std::move(points);
  RebuildShapes();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  // The finite test is needed for NaN, which would pass the comparison with zero.
  if (!std::isfinite(radius) || radius < 0.0f) {
    WarnBadInput("edge radius must be finite and not negative; ignored");
    return;
  }
  edgeRadius_ = radius;
  RebuildShapes();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
  Vector2 o = offset();
  // Starts at 1 because each edge reaches back one point: three points give edges 0-1 and 1-2, and
  // nothing joins 2 to 0.
  for (size_t i = 1; i < points_.size(); ++i) {
    sink.Edge(points_[i - 1] + o, points_[i] + o, edgeRadius_);
  }
}

void EdgeCollider2D::DumpFields(Fields& f) const {
  Collider2D::DumpFields(f);
  f.Add("pointCount", pointCount());
  f.Add("edgeRadius", edgeRadius_);
}

}  // namespace engine
