/*
 * Checks a box's size and describes the box as a four-cornered polygon. SetSize stores a usable
 * size and then asks for a rebuild, and BuildShapes reads the stored size.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <array>

#include "engine/core/Fields.h"
#include "engine/physics/B2Convert.h"

namespace engine {
namespace {

// The thinnest side a box may have (chosen): thinner boxes collapse inside Box2D.
constexpr float kMinSide = 0.01f;

}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
  // Tested first because NaN fails every comparison and would slip past the clamp below.
  if (!physics_detail::IsFinite(size)) {
    WarnBadInput("size must be finite; ignored");
    return;
  }
  if (size.x < kMinSide || size.y < kMinSide) {
    WarnBadInput("size must be positive; clamped");
    // Each side is clamped on its own: (0, 2) becomes (0.01, 2).
    size = {std::max(size.x, kMinSide), std::max(size.y, kMinSide)};
  }
  // Vector2's == is tolerant, so changes under 1e-5 cause no rebuild.
  if (size == size_) return;
  size_ = size;
  RebuildShapes();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
  Vector2 h = size_ * 0.5f;
  Vector2 o = offset();
  // The corners run counter-clockwise from the lower left.
  const std::array<Vector2, 4> corners{{{o.x - h.x, o.y - h.y},
                                        {o.x + h.x, o.y - h.y},
                                        {o.x + h.x, o.y + h.y},
                                        {o.x - h.x, o.y + h.y}}};
  sink.Polygon(corners);
}

void BoxCollider2D::DumpFields(Fields& f) const {
  Collider2D::DumpFields(f);
  f.Add("size", size_);
}

}  // namespace engine
