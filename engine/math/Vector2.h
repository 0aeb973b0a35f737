/*
 * A small 2D vector of floats, passed by value, with its arithmetic inline. Lengths build on
 * sqrMagnitude's sum of squares, and equality is tolerant, so two vectors may differ in their bits
 * and still compare equal. Directions go through normalized(), which answers zero when there is no
 * usable length.
 */
#pragma once

#include <cmath>

namespace engine {

// A declaration is enough for the reference below; Vector3.h includes this header, so including it
// here would make a circle.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2(const Vector3& v);  // drops z, like an implicit engine conversion

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root where only an order matters; compare it with a squared distance.
  float sqrMagnitude() const { return x * x + y * y; }
  // (3, 4) gives (0.6, 0.8). A length of 1e-5 or less gives the zero vector, so callers can test
  // for zero instead of meeting a division by it.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
  }

  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
  // Unsigned angle in degrees between two directions.
  static float Angle(Vector2 from, Vector2 to);
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Equal when closer than 1e-5, as engines of this kind compare vectors.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  // Follows the tolerance of ==, so a tiny change doesn't count as a difference.
  bool operator!=(Vector2 o) const { return !(*this == o); }
};

inline constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

}  // namespace engine
