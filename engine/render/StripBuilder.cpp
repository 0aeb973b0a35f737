/*
 * Turns a line of points into a ribbon of triangles in screen pixels. Each point yields two
 * vertices, one on either side, and each segment joins two such pairs with two triangles.
 */
#include "engine/render/StripBuilder.h"

#include "engine/math/Vector2.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {

void StripBuilder::Append(const CameraView& view, const std::vector<StripPoint>& points, bool loop,
                          DrawList& out) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<Vector2> px(n);
  for (size_t i = 0; i < n; ++i) px[i] = view.ToPixel(points[i].position);
  float ppu = view.pixelsPerUnit();

  DrawStrip strip;
  strip.vertices.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    // Each corner is pushed out along the average of its two segments' normals.
    size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : i);
    // The ends of an open line stand in for their missing neighbour, so their tangent comes from
    // one segment.
    size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
    Vector2 tangent = (px[next] - px[prev]).normalized();
    // Neighbours on the same pixel give no direction, as in a loop of two points, where prev and
    // next are the same.
    if (tangent.sqrMagnitude() < 0.5f) tangent = Vector2::right();
    Vector2 normal{-tangent.y, tangent.x};
    Vector2 offset = normal * (points[i].width * ppu * 0.5f);
    strip.vertices.push_back({px[i].x + offset.x, px[i].y + offset.y, points[i].color});
    strip.vertices.push_back({px[i].x - offset.x, px[i].y - offset.y, points[i].color});
  }
  size_t segments = loop ? n : n - 1;
  strip.indices.reserve(segments * 6);
  for (size_t s = 0; s < segments; ++s) {
    int a = static_cast<int>(s * 2);
    // The remainder closes a loop: with 4 points, segment 3 joins vertices 6 and 7 to 0 and 1.
    int b = static_cast<int>(((s + 1) % n) * 2);
    for (int k : {a, a + 1, b, b, a + 1, b + 1}) strip.indices.push_back(k);
  }
  out.items.emplace_back(std::move(strip));
}

}  // namespace engine
