#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse, Triangle, Polygon };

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
  std::vector<Vector2> points;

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
