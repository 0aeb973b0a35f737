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
  return ViewCuller(*this).Sees(b);
}

ViewCuller::ViewCuller(const CameraView& view)
    : position_(view.position),
      inverseRotation_(view.inverseRotation),
      halfWidth_(view.orthographicSize * view.aspect()),
      halfHeight_(view.orthographicSize),
      nearClip_(view.nearClip),
      farClip_(view.farClip) {
  // The camera-space box around a world box: its centre carried into camera space and its
  // half-extents through the absolute rotation matrix, which is the tight box around the eight
  // turned corners without turning each one.
  const Quaternion& q = inverseRotation_;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  row0_ = {std::abs(1.0f - 2.0f * (yy + zz)), std::abs(2.0f * (xy - wz)),
           std::abs(2.0f * (xz + wy))};
  row1_ = {std::abs(2.0f * (xy + wz)), std::abs(1.0f - 2.0f * (xx + zz)),
           std::abs(2.0f * (yz - wx))};
  row2_ = {std::abs(2.0f * (xz - wy)), std::abs(2.0f * (yz + wx)),
           std::abs(1.0f - 2.0f * (xx + yy))};
  scale_ = 1.0f + std::abs(position_.x) + std::abs(position_.y) + std::abs(position_.z) +
           halfWidth_ + halfHeight_ + std::abs(nearClip_) + std::abs(farClip_);
}

bool ViewCuller::Sees(const Bounds& b, float* steady) const {
  const Vector3 e = b.extents;
  const Vector3 half{row0_.x * e.x + row0_.y * e.y + row0_.z * e.z,
                     row1_.x * e.x + row1_.y * e.y + row1_.z * e.z,
                     row2_.x * e.x + row2_.y * e.y + row2_.z * e.z};
  const Vector3 c = inverseRotation_ * (b.center - position_);
  const bool seen = c.x + half.x >= -halfWidth_ && c.x - half.x <= halfWidth_ &&
                    c.y + half.y >= -halfHeight_ && c.y - half.y <= halfHeight_ &&
                    c.z + half.z >= nearClip_ && c.z - half.z <= farClip_;
  if (!steady) return seen;
  // A move of the camera by d shifts the box in camera space by at most d along each axis.
  // Seen, the answer holds while every test keeps its room; unseen, while the test failed
  // worst still fails.
  const float left = c.x + half.x + halfWidth_, right = halfWidth_ - (c.x - half.x);
  const float below = c.y + half.y + halfHeight_, above = halfHeight_ - (c.y - half.y);
  const float nearer = c.z + half.z - nearClip_, farther = farClip_ - (c.z - half.z);
  float margin = seen ? std::min(std::min(std::min(left, right), std::min(below, above)),
                                 std::min(nearer, farther))
                      : -std::min(std::min(std::min(left, right), std::min(below, above)),
                                  std::min(nearer, farther));
  // Rounding: a ten-thousandth of the sizes the test works with, thousands of times what
  // single precision loses.
  margin -= 1e-4f * (scale_ + std::abs(b.center.x) + std::abs(b.center.y) + std::abs(b.center.z) +
                     std::abs(half.x) + std::abs(half.y) + std::abs(half.z));
  *steady = margin >= 0.0f ? margin : -1.0f;
  return seen;
}

}  // namespace engine
