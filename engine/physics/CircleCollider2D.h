#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`. Under a non-uniform scale the larger axis wins. Changing
// the radius every step (a growing blast) keeps the contacts it already has.
class CircleCollider2D final : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D)

 public:
  float radius() const { return radius_; }
  // Zero or negative radii are clamped to a sliver, with a warning.
  void SetRadius(float radius);

  void DumpFields(Fields& f) const override;

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
