#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Fields.h"

namespace engine {
namespace {

// The smallest radius we accept (chosen): a pebble, still solid to Box2D.
constexpr float kMinRadius = 0.005f;

}  // namespace

void CircleCollider2D::SetRadius(float radius) {
  if (!std::isfinite(radius)) {
    WarnBadInput("radius must be finite; ignored");
    return;
  }
  if (radius < kMinRadius) {
    WarnBadInput("radius must be positive; clamped");
    radius = kMinRadius;
  }
  if (radius == radius_) return;
  radius_ = radius;
  RebuildShapes();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const {
  sink.Circle(offset(), radius_);
}

void CircleCollider2D::DumpFields(Fields& f) const {
  Collider2D::DumpFields(f);
  f.Add("radius", radius_);
}

}  // namespace engine
