#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Transform;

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
    drawnValid_ = false;
  }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) {
    flipX_ = f;
    ShapeChanged();
    drawnValid_ = false;
  }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) {
    flipY_ = f;
    ShapeChanged();
    drawnValid_ = false;
  }

  Bounds bounds() const override;
  void DumpFields(Fields& f) const override;

 protected:
  void AppendDraw(const CameraView& view, DrawList& out) const override;
  void AppendDrawAfresh(const CameraView& view, DrawList& out) const override;
  bool boundsFollowTransform() const override { return true; }

 private:
  // Everything the drawn shape depends on but the sprite, its flips and where it lands.
  struct DrawnFrom {
    Quaternion viewTurn;
    Quaternion turn;
    Vector3 scale;
    Color tint;
    float pixelsPerUnit;
  };
  DrawnFrom DrawnFromNow(const CameraView& view, const Transform& t) const;
  // Works the shape out afresh, all but its place on the screen; false when it is too thin on
  // the screen to draw.
  bool ShapeFrom(const DrawnFrom& from, DrawShape& s) const;
  void Place(const CameraView& view, const Transform& t, const DrawShape& shape,
             DrawList& out) const;

  Sprite sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  // The shape as last drawn, but for its place (x and y): it holds while what it was drawn
  // from is the same to the bit and the sprite and its flips were not set since, which for
  // most sprites is every frame the camera only travels.
  mutable DrawShape drawn_;
  mutable DrawnFrom drawnFrom_;
  // Too thin on the screen to draw.
  mutable bool drawnNothing_ = false;
  mutable bool drawnValid_ = false;
};

}  // namespace engine
