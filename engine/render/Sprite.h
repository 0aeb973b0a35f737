#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse, Triangle, Polygon };

// A polygon's corners. Never changed once made and shared by every copy of the sprite and every
// shape drawn from it, so that a frame drawing a polygon copies a handle rather than the list.
class SpritePoints {
 public:
  SpritePoints() = default;
  // Implicit, as the corners are written as a plain list.
  SpritePoints(std::vector<Vector2> points)
      : list_(points.empty() ? nullptr
                             : std::make_shared<const std::vector<Vector2>>(std::move(points))) {}

  const Vector2* begin() const { return list_ ? list_->data() : nullptr; }
  const Vector2* end() const { return list_ ? list_->data() + list_->size() : nullptr; }
  size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }

 private:
  std::shared_ptr<const std::vector<Vector2>> list_;
};

// A procedural look: the backends draw the shape themselves, so templates name a look instead
// of pointing at image files. Sizes are in world units; the pivot is a fraction of the size
// (0,0 bottom-left, 0.5,0.5 centre) and is the point that sits on the object's position.
struct Sprite {
  std::string name = "Square";
  SpriteShape shape = SpriteShape::Rectangle;
  Vector2 size = Vector2::one();
  Vector2 pivot = {0.5f, 0.5f};
  Color fill = Color::white();
  // No outline while the width is 0.
  Color outline = Color::black();
  float outlineWidth = 0.0f;
  // For RoundedRectangle, in world units.
  float cornerRadius = 0.1f;
  // For Polygon: corners as fractions of the size box (0..1, origin bottom-left), in order.
  SpritePoints points;

  static Sprite Rectangle(Vector2 size, Color fill);
  static Sprite RoundedRectangle(Vector2 size, float cornerRadius, Color fill);
  static Sprite Ellipse(Vector2 size, Color fill);
  // Points up, its base along the bottom of the size box.
  static Sprite Triangle(Vector2 size, Color fill);
  static Sprite Polygon(Vector2 size, std::vector<Vector2> points, Color fill);

  Sprite WithOutline(Color color, float width) const;
  Sprite WithPivot(Vector2 p) const;
  Sprite Named(std::string n) const;

  static const char* ShapeName(SpriteShape shape);
};

}  // namespace engine
