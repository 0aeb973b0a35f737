#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed outlines (paths), each a simple polygon, convex or not, either winding.
// Concave outlines are split into convex pieces. A path with fewer than three usable points
// is skipped with a warning.
class PolygonCollider2D final : public Collider2D {
  ENGINE_COMPONENT(PolygonCollider2D)

 public:
  PolygonCollider2D();

  // The first path.
  const std::vector<Vector2>& points() const;
  void SetPoints(std::vector<Vector2> points);
  int pathCount() const { return static_cast<int>(paths_.size()); }
  void SetPathCount(int count);
  std::vector<Vector2> GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> points);
  int GetTotalPointCount() const;

  void DumpFields(Fields& f) const override;

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  bool Valid(const std::vector<Vector2>& points) const;

  std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
