#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderListing.h"

namespace engine {

// The root of a screen-space UI drawn over everything else: the UI objects below it (with
// RectTransforms, UITexts, UIImages, CanvasGroups) are drawn in hierarchy order, children over
// parents. Canvases draw in sortingOrder, then creation order. Canvas units are pixels times
// the scale factor; with a reference resolution, the scale follows the screen size instead.
class Canvas : public Behaviour {
  ENGINE_COMPONENT(Canvas)

 public:
  ~Canvas() override;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  float scaleFactor() const;
  void SetScaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }
  // Scales the canvas so that a screen of this resolution shows it at 1:1; match 0 follows
  // the width, 1 the height, between blends the two.
  void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight);
  void ClearReferenceResolution() { referenceResolution_ = Vector2::zero(); }
  // With a reference resolution: never drawn smaller than `scale` while a layout of
  // `smallestLayout` canvas units still fits on the screen (the screen scaler's rule).
  void SetSmallestScale(float scale, Vector2 smallestLayout);

  // The canvas in its own units: the screen divided by the scale factor.
  Rect rect() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  void OnAttached() override;

 private:
  friend class RenderWorld;
  uint64_t sequence() const { return listing_.sequence(); }

  int sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_;
  float match_ = 0.0f;
  float smallestScale_ = 0.0f;
  Vector2 smallestLayout_;
  RenderListing listing_;
};

}  // namespace engine
