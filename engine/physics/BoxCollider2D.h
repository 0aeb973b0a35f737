#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`, in the object's local space.
class BoxCollider2D final : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  Vector2 size() const { return size_; }
  // Zero or negative sides are clamped to a sliver, with a warning.
  void SetSize(Vector2 size);

  void DumpFields(Fields& f) const override;

 protected:
  void BuildShapes(ShapeSink& sink) const override;

 private:
  Vector2 size_ = Vector2::one();
};

}  // namespace engine
