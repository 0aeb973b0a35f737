/*
 * Stores a list of outlines and hands them to the physics as polygons. SetPath checks the points
 * and SetPathCount the count; once the list has changed, both call RebuildShapes. BuildShapes
 * walks the list, moves each outline by the collider's offset and passes it to the sink. An empty
 * or short outline may stay in the list, so it is BuildShapes that leaves it out.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"

namespace engine {

// A unit square until the game gives an outline.
PolygonCollider2D::PolygonCollider2D()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

const std::vector<Vector2>& PolygonCollider2D::points() const {
  // A static empty list, so a reference can still be returned after SetPathCount(0).
  static const std::vector<Vector2> kNone;
  return paths_.empty() ? kNone : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  // SetPath rejects index 0 while the list is empty, so a first path is made for it.
  if (paths_.empty()) paths_.emplace_back();
  SetPath(0, std::move(points));
}

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 0) {
    WarnBadInput("path count must not be negative; ignored");
    return;
  }
  // Growing adds empty paths, which give no shape until SetPath fills them; shrinking drops the
  // last ones.
  paths_.resize(static_cast<size_t>(count));
  RebuildShapes();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) {
    LogError("PolygonCollider2D path index " + std::to_string(index) + " is out of range.");
    return {};
  }
  return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0 || index >= pathCount()) {
    LogError("PolygonCollider2D path index " + std::to_string(index) + " is out of range.");
    return;
  }
  if (!Valid(points)) return;
  paths_[static_cast<size_t>(index)] = std::move(points);
  RebuildShapes();
}

int PolygonCollider2D::GetTotalPointCount() const {
  size_t total = 0;
  for (const auto& p : paths_) total += p.size();
  return static_cast<int>(total);
}

bool PolygonCollider2D::Valid(const std::vector<Vector2>& points) const {
  if (!std::all_of(points.begin(), points.end(), physics_detail::IsFinite)) {
    WarnBadInput("path points must be finite; ignored");
    return false;
  }
  if (points.size() < 3) {
    // Kept, so the path can be filled in later, but it makes no shape.
    WarnBadInput("a path needs at least three points; it makes no shape");
  }
  return true;
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
  Vector2 o = offset();
  std::vector<Vector2> moved;
  for (const auto& path : paths_) {
    if (path.size() < 3) continue;
    moved.clear();
    // The offset is added to a copy, so GetPath returns the points as they were set.
    for (Vector2 p : path) moved.push_back(p + o);
    sink.Polygon(moved);
  }
}

void PolygonCollider2D::DumpFields(Fields& f) const {
  Collider2D::DumpFields(f);
  f.Add("pathCount", pathCount());
  f.Add("pointCount", GetTotalPointCount());
}

}  // namespace engine
