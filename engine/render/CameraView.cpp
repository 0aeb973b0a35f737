#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
  unturned_ = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
  scale_ = 1.0f + std::abs(position_.x) + std::abs(position_.y) + std::abs(position_.z) +
           halfWidth_ + halfHeight_ + std::abs(nearClip_) + std::abs(farClip_);
}

bool ViewCuller::Sees(const Bounds& b, Vector3* steady) const {
  // Unturned, the turn and the matrix give each number back as it was (but for the sign of a
  // zero, which none of the sums and tests below can tell), so they are skipped.
  const Vector3 e = b.extents;
  const Vector3 half = unturned_ ? e
                                 : Vector3{row0_.x * e.x + row0_.y * e.y + row0_.z * e.z,
                                           row1_.x * e.x + row1_.y * e.y + row1_.z * e.z,
                                           row2_.x * e.x + row2_.y * e.y + row2_.z * e.z};
  const Vector3 c = unturned_ ? b.center - position_ : inverseRotation_ * (b.center - position_);
  const bool seen = c.x + half.x >= -halfWidth_ && c.x - half.x <= halfWidth_ &&
                    c.y + half.y >= -halfHeight_ && c.y - half.y <= halfHeight_ &&
                    c.z + half.z >= nearClip_ && c.z - half.z <= farClip_;
  if (!steady) return seen;
  // A move of the camera by d along one of its axes shifts the box in camera space by d along
  // that axis alone, so each axis keeps its own room: the tests along it (their smaller room,
  // seen) or the test failed worst (unseen), less a ten-thousandth of the sizes the test works
  // with for rounding, thousands of times what single precision loses.
  const float left = c.x + half.x + halfWidth_, right = halfWidth_ - (c.x - half.x);
  const float below = c.y + half.y + halfHeight_, above = halfHeight_ - (c.y - half.y);
  const float nearer = c.z + half.z - nearClip_, farther = farClip_ - (c.z - half.z);
  const float slack =
      1e-4f * (scale_ + std::abs(b.center.x) + std::abs(b.center.y) + std::abs(b.center.z) +
               std::abs(half.x) + std::abs(half.y) + std::abs(half.z));
  const Vector3 least{std::min(left, right), std::min(below, above), std::min(nearer, farther)};
  if (seen) {
    // Every test must keep holding.
    auto keeps = [&](float room) { return room - slack >= 0.0f ? room - slack : -1.0f; };
    *steady = {keeps(least.x), keeps(least.y), keeps(least.z)};
    return seen;
  }
  // One failed test that keeps failing is enough: the depth test when it fails (2D cameras
  // move in the picture's plane), else the axis failed by more. Moving along the others
  // never makes the box seen on its own.
  const Vector3 failedBy{-least.x - slack, -least.y - slack, -least.z - slack};
  constexpr float kForever = std::numeric_limits<float>::infinity();
  *steady = {kForever, kForever, kForever};
  if (failedBy.z > 0.0f) {
    steady->z = failedBy.z;
  } else if (failedBy.x >= failedBy.y) {
    steady->x = failedBy.x > 0.0f ? failedBy.x : -1.0f;
  } else {
    steady->y = failedBy.y > 0.0f ? failedBy.y : -1.0f;
  }
  return seen;
}

}  // namespace engine
