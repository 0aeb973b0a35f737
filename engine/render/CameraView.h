#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One camera's mapping from world space to screen pixels for a frame, as renderers need it
// while they add their drawing.
struct CameraView {
  Vector3 position;
  Quaternion inverseRotation;
  float orthographicSize = 5.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  // The camera's part of the screen, in pixels from the bottom-left.
  Rect pixelRect;
  int screenHeight = 0;
  int cullingMask = -1;

  float aspect() const { return pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1.0f; }
  float pixelsPerUnit() const { return pixelRect.height / (2.0f * orthographicSize); }
  // Camera-local coordinates: x right, y up, z the distance in front of the camera.
  Vector3 ToLocal(Vector3 world) const { return inverseRotation * (world - position); }
  Vector3 ToViewport(Vector3 world) const;
  // Screen pixels with the origin at the top-left, as the draw list holds them.
  Vector2 ToPixel(Vector3 world) const;
  // World-space box seen by the camera, in x and y.
  bool Sees(const Bounds& b) const;
  bool SeesLayer(int layer) const { return (cullingMask & (1 << layer)) != 0; }
};

// One camera's view prepared for testing many boxes: what Sees works out from the camera
// alone (the turn's absolute matrix, the half-size of the view) is worked out once, and each
// box costs a turn of its centre and a few sums. Answers exactly as CameraView::Sees does.
class ViewCuller {
 public:
  explicit ViewCuller(const CameraView& view);
  // With steady, also how far the camera may move along each of its own axes (x right, y up,
  // z ahead), without turning or zooming, before the answer could change: a little short of
  // it, for rounding; infinite where moving along that axis alone never changes it; below zero
  // on any axis: it may change at once.
  bool Sees(const Bounds& b, Vector3* steady = nullptr) const;

 private:
  Vector3 position_;
  Quaternion inverseRotation_;
  // Rows of the absolute rotation matrix.
  Vector3 row0_, row1_, row2_;
  bool unturned_ = true;
  float halfWidth_ = 0.0f;
  float halfHeight_ = 0.0f;
  float nearClip_ = 0.0f;
  float farClip_ = 0.0f;
  // The camera's share of the numbers a test adds up, for its rounding.
  float scale_ = 1.0f;
};

}  // namespace engine
