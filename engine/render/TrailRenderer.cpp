/*
 * Keeps a list of aged points behind a moving object and draws them as a strip. Simulate ages and
 * expires the points, then drops a new one where the object now is. AppendDraw and bounds read
 * that list and take in the object's current position without changing the trail.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/StripBuilder.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      time_(other.time_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_) {}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return points_[index].position;
}

void TrailRenderer::Simulate(float dt) {
  for (Point& p : points_) p.age += dt;
  std::erase_if(points_, [this](const Point& p) { return p.age > time_; });
  if (!emitting_) return;
  Vector3 here = transform()->position();
  // New points go in at the back with age zero, after the ageing above, which keeps the list
  // oldest first.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
    points_.push_back({here, 0.0f});
  }
}

Bounds TrailRenderer::bounds() const {
  Vector3 head = transform()->position();
  float r = std::max(startWidth_, endWidth_) * 0.5f;
  Vector3 lo{head.x - r, head.y - r, head.z};
  Vector3 hi{head.x + r, head.y + r, head.z};
  for (const Point& p : points_) {
    lo = {std::min(lo.x, p.position.x - r), std::min(lo.y, p.position.y - r),
          std::min(lo.z, p.position.z)};
    hi = {std::max(hi.x, p.position.x + r), std::max(hi.y, p.position.y + r),
          std::max(hi.z, p.position.z)};
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

void TrailRenderer::AppendDraw(const CameraView& view, DrawList& out) const {
  // The time check also keeps the division by time_ below away from zero.
  if (points_.empty() || time_ <= 0.0f) return;
  std::vector<StripPoint> strip;
  strip.reserve(points_.size() + 1);
  auto add = [&](Vector3 position, float age) {
    // With the default settings a point aged 2 of 5 seconds gets t = 0.4 and width 0.6.
    float t = Mathf::Clamp01(age / time_);
    strip.push_back(
        {position, Mathf::Lerp(startWidth_, endWidth_, t), Color::Lerp(startColor_, endColor_, t)});
  };
  for (const Point& p : points_) add(p.position, p.age);
  Vector3 head = transform()->position();
  // Points are spaced by minVertexDistance_, so this closes the gap up to the object.
  if (Vector3::Distance(points_.back().position, head) > 1e-4f) add(head, 0.0f);
  StripBuilder::Append(view, strip, false, out);
}

}  // namespace engine
