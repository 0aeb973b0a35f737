/*
 * Builds, blends and reads back rotations, with angles in degrees outside and half angles in
 * radians inside. Euler and AngleAxis fill a quaternion straight from sines and cosines, while
 * LookRotation works out three perpendicular axes and hands them to FromMatrix. Slerp leaves close
 * pairs to Lerp. Input too short to give a direction or a length ends as the identity.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so negative angles need one more turn: -90 gives 270, and 725
// gives 5.
float Normalise360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Tiny negative values wrap to 360 after the add; fold them back to 0.
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}

// Arguments run row by row; the columns are the turned X, Y and Z axes. Each branch makes s four
// times a component that is well away from zero, because the other three are divided by s. A half
// turn about Y has the diagonal -1, 1, -1 and trace -1, so the third branch gives s = 4 and y = 1.
Quaternion FromMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                      float m21, float m22) {
  Quaternion q;
  float trace = m00 + m11 + m22;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q.w = 0.25f * s;
    q.x = (m21 - m12) / s;
    q.y = (m02 - m20) / s;
    q.z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q.w = (m21 - m12) / s;
    q.x = 0.25f * s;
    q.y = (m01 + m10) / s;
    q.z = (m02 + m20) / s;
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q.w = (m02 - m20) / s;
    q.x = (m01 + m10) / s;
    q.y = 0.25f * s;
    q.z = (m12 + m21) / s;
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q.w = (m10 - m01) / s;
    q.x = (m02 + m20) / s;
    q.y = (m12 + m21) / s;
    q.z = 0.25f * s;
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * Mathf::Deg2Rad * 0.5f;
  float hy = yDeg * Mathf::Deg2Rad * 0.5f;
  float hz = zDeg * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  // The rightmost factor turns a vector first. eulerAngles undoes exactly this order, so the two
  // must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  float h = angleDeg * Mathf::Deg2Rad * 0.5f;
  // The depth axis, the turn every turning body writes back after every physics step, is its
  // own normal: the same bits without the square root and divisions. Its zeros take the sine's
  // sign, as they do below.
  if (axis.x == 0.0f && axis.y == 0.0f && axis.z == 1.0f) {
    const float s = std::sin(h);
    return {0.0f * s, 0.0f * s, s, std::cos(h)};
  }
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r.sqrMagnitude() == 0.0f) {
    // Forward is parallel to up: any right will do; pick one that keeps the result stable.
    r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f).normalized();
  }
  // f and r are perpendicular unit vectors, so u has length 1 without another normalisation.
  Vector3 u = Vector3::Cross(f, r);
  return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0.0f) {
    // q and -q are the same rotation; flipping b takes the shorter way round.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Near 1 the sine of theta nears 0, and the weights below divide by it.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(std::min(d, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb)
      .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t)
      .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The sign is dropped because q and -q turn alike, and the cap keeps rounding from pushing acos
  // out of its range.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  float m12 = 2.0f * (y * z - w * x);
  // m12 is minus the sine of the X angle; rounding may carry it just past 1, where asin gives NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey;
  float ez;
  if (std::fabs(sx) < 0.9999f) {
    float m02 = 2.0f * (x * z + w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    // Both arguments carry the cosine of X as a factor, which cancels in atan2 while it isn't near
    // 0.
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: the Y and Z turns share one axis; put all of it on Y.
    float m00 = 1.0f - 2.0f * (y * y + z * z);
    float m20 = 2.0f * (x * z - w * y);
    // Euler(90, 30, 10) reads back as (90, 20, 0), which is the same rotation.
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {Normalise360(ex * Mathf::Rad2Deg), Normalise360(ey * Mathf::Rad2Deg),
          Normalise360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

bool Quaternion::operator==(Quaternion o) const {
  // The dot keeps its sign here, so q and -q compare unequal, unlike in Angle, which puts them 0
  // degrees apart.
  return Dot(*this, o) > 1.0f - 1e-6f;
}

}  // namespace engine
