/*
 * Lists the canvas for drawing while it is enabled and works out its scale. The setters only store
 * their values; scaleFactor combines them with the screen's current pixel size at each call, so a
 * changed screen needs no update here, and rect divides by the result.
 */
#include "engine/render/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenScaler.h"

namespace engine {

Canvas::~Canvas() {
  listing_.Leave(this);
}

void Canvas::OnAttached() {
  listing_.Attach();
}
void Canvas::OnEnable() {
  listing_.Join(this);
}
void Canvas::OnDisable() {
  listing_.Leave(this);
}

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
  referenceResolution_ = resolution;
  match_ = Mathf::Clamp01(matchWidthOrHeight);
}

void Canvas::SetSmallestScale(float scale, Vector2 smallestLayout) {
  smallestScale_ = scale > 0.0f ? scale : 0.0f;
  smallestLayout_ = smallestLayout;
}

float Canvas::scaleFactor() const {
  // Also the way out after ClearReferenceResolution, which sets both sides to zero.
  if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return scaleFactor_;
  Vector2 screen = ScreenElement::PixelScreenSize();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return scaleFactor_;
  return ScreenScaler::AtLeast(ScreenScaler::ScaleFor(screen, referenceResolution_, match_), screen,
                               smallestScale_, smallestLayout_);
}

Rect Canvas::rect() const {
  Vector2 screen = ScreenElement::PixelScreenSize();
  float s = scaleFactor();
  return {0.0f, 0.0f, screen.x / s, screen.y / s};
}

}  // namespace engine
