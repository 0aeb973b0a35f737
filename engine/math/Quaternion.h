#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles are in degrees and apply Z, then X, then Y,
// the convention of the left-handed, y-up engines the game was designed on.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Points +Z along forward with +Y as close to up as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);

  // Euler angles read back, each normalised to 0..360.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;

  // Both products sit here so that they inline: world poses, boxes and culling use them in
  // their innermost loops.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v' = v + 2w (q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
  }
  bool operator==(Quaternion o) const;
  bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace engine
