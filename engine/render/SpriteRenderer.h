#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a procedural Sprite at the object's position, rotated and scaled by its transform
// (a negative x scale faces left), tinted by color (alpha included) and optionally flipped
// about the pivot.
class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    ShapeChanged();
  }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) {
    flipX_ = f;
    ShapeChanged();
  }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) {
    flipY_ = f;
    ShapeChanged();
  }

  Bounds bounds() const override;
  void DumpFields(Fields& f) const override;

 protected:
  void AppendDraw(const CameraView& view, DrawList& out) const override;
  bool boundsFollowTransform() const override { return true; }

 private:
  Sprite sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
