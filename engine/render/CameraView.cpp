#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 CameraView::ToViewport(Vector3 world) const {
  Vector3 local = ToLocal(world);
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * aspect();
  return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector2 CameraView::ToPixel(Vector3 world) const {
  Vector3 v = ToViewport(world);
  float x = pixelRect.x + v.x * pixelRect.width;
  float y = pixelRect.y + v.y * pixelRect.height;
  return {x, static_cast<float>(screenHeight) - y};
}

bool CameraView::Sees(const Bounds& b) const {
  // The camera-space box around the world box: its centre carried into camera space and its
  // half-extents through the absolute rotation matrix, which is the tight box around the eight
  // turned corners without turning each one.
  const Quaternion& q = inverseRotation;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  const Vector3 e = b.extents;
  const Vector3 half{std::abs(1.0f - 2.0f * (yy + zz)) * e.x + std::abs(2.0f * (xy - wz)) * e.y +
                         std::abs(2.0f * (xz + wy)) * e.z,
                     std::abs(2.0f * (xy + wz)) * e.x + std::abs(1.0f - 2.0f * (xx + zz)) * e.y +
                         std::abs(2.0f * (yz - wx)) * e.z,
                     std::abs(2.0f * (xz - wy)) * e.x + std::abs(2.0f * (yz + wx)) * e.y +
                         std::abs(1.0f - 2.0f * (xx + yy)) * e.z};
  const Vector3 c = ToLocal(b.center);
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  return c.x + half.x >= -halfWidth && c.x - half.x <= halfWidth && c.y + half.y >= -halfHeight &&
         c.y - half.y <= halfHeight && c.z + half.z >= nearClip && c.z - half.z <= farClip;
}

}  // namespace engine
