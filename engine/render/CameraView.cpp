#include "engine/render/CameraView.h"

#include <algorithm>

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
  // The box's corners in camera space; the view is the box of half-extents size*aspect, size.
  Vector3 lo = b.min();
  Vector3 hi = b.max();
  float minX = 1e30f, minY = 1e30f, minZ = 1e30f;
  float maxX = -1e30f, maxY = -1e30f, maxZ = -1e30f;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    Vector3 l = ToLocal(corner);
    minX = std::min(minX, l.x);
    maxX = std::max(maxX, l.x);
    minY = std::min(minY, l.y);
    maxY = std::max(maxY, l.y);
    minZ = std::min(minZ, l.z);
    maxZ = std::max(maxZ, l.z);
  }
  float halfHeight = orthographicSize;
  float halfWidth = orthographicSize * aspect();
  return maxX >= -halfWidth && minX <= halfWidth && maxY >= -halfHeight && minY <= halfHeight &&
         maxZ >= nearClip && minZ <= farClip;
}

}  // namespace engine
