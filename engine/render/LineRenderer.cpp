/*
 * Turns stored positions into a wide strip. AppendDraw gives each point a world position, width
 * and colour, then passes them to StripBuilder, which also gets the loop flag. The bounds use the
 * same world positions, so both agree on where the line lies.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/StripBuilder.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    LogError("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds.");
    return;
  }
  positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[index];
}

Vector3 LineRenderer::WorldPoint(int index) const {
  return useWorldSpace_ ? positions_[index] : transform()->TransformPoint(positions_[index]);
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
  float r = std::max(startWidth_, endWidth_) * 0.5f;
  Vector3 lo{1e30f, 1e30f, 1e30f};
  Vector3 hi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < positionCount(); ++i) {
    Vector3 p = WorldPoint(i);
    // Half the wider end pads x and y only: widths 0.1 and 0.3 give 0.15 on each side, while z
    // keeps the points' own range.
    lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r), std::max(hi.z, p.z)};
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

void LineRenderer::AppendDraw(const CameraView& view, DrawList& out) const {
  const int n = positionCount();
  // This also keeps the division by n - 1 below from being by zero.
  if (n < 2) return;
  std::vector<StripPoint> points(n);
  for (int i = 0; i < n; ++i) {
    // Goes by index, not distance: the third of five points gets 2 / 4 = 0.5 however they are
    // spaced.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    points[i] = {WorldPoint(i), Mathf::Lerp(startWidth_, endWidth_, t),
                 Color::Lerp(startColor_, endColor_, t)};
  }
  StripBuilder::Append(view, points, loop_, out);
}

}  // namespace engine
