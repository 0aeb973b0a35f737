/*
 * Builds sprite descriptions; nothing is drawn here. The shape factories go through Make, and the
 * With and Named methods return changed copies, so calls can be chained and a shared sprite stays
 * as it was.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace engine {
namespace {

// Pivot, outline, corner radius and points keep the defaults of Sprite; factories that need more
// set it afterwards.
Sprite Make(std::string name, SpriteShape shape, Vector2 size, Color fill) {
  Sprite s;
  s.name = std::move(name);
  s.shape = shape;
  s.size = size;
  s.fill = fill;
  return s;
}

}  // namespace

Sprite Sprite::Rectangle(Vector2 size, Color fill) {
  return Make("Rectangle", SpriteShape::Rectangle, size, fill);
}

Sprite Sprite::RoundedRectangle(Vector2 size, float cornerRadius, Color fill) {
  Sprite s = Make("RoundedRectangle", SpriteShape::RoundedRectangle, size, fill);
  s.cornerRadius = cornerRadius;
  return s;
}

Sprite Sprite::Ellipse(Vector2 size, Color fill) {
  return Make("Ellipse", SpriteShape::Ellipse, size, fill);
}

Sprite Sprite::Triangle(Vector2 size, Color fill) {
  return Make("Triangle", SpriteShape::Triangle, size, fill);
}

Sprite Sprite::Polygon(Vector2 size, std::vector<Vector2> points, Color fill) {
  Sprite s = Make("Polygon", SpriteShape::Polygon, size, fill);
  // The list becomes a shared SpritePoints here, so later copies of the sprite share the corners.
  // An empty list becomes an empty handle.
  s.points = std::move(points);
  return s;
}

Sprite Sprite::WithOutline(Color color, float width) const {
  Sprite s = *this;
  s.outline = color;
  s.outlineWidth = width;
  return s;
}

Sprite Sprite::WithPivot(Vector2 p) const {
  Sprite s = *this;
  s.pivot = p;
  return s;
}

Sprite Sprite::Named(std::string n) const {
  Sprite s = *this;
  s.name = std::move(n);
  return s;
}

const char* Sprite::ShapeName(SpriteShape shape) {
  switch (shape) {
    case SpriteShape::Rectangle:
      return "Rectangle";
    case SpriteShape::RoundedRectangle:
      return "RoundedRectangle";
    case SpriteShape::Ellipse:
      return "Ellipse";
    case SpriteShape::Triangle:
      return "Triangle";
    case SpriteShape::Polygon:
      return "Polygon";
  }
  // Reached only by a value outside the enum.
  return "Rectangle";
}

}  // namespace engine
