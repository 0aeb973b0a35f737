#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through `points`, solid from both sides, optionally rounded by `edgeRadius`.
// Good for floors and slopes; it encloses no area, so OverlapPoint never hits it.
class EdgeCollider2D final : public Collider2D {
  ENGINE_COMPONENT(EdgeCollider2D)

 public:
  EdgeCollider2D();

  const std::vector<Vector2>& points() const { return points_; }
  // Needs at least two points; consecutive points closer than a hair are merged.
  void SetPoints(std::vector<Vector2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

  void DumpFields(Fields& f) const override;

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  std::vector<Vector2> points_;
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
