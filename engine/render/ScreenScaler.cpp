/*
 * Works out how many screen pixels a reference pixel covers, and registers the scaler with
 * RenderWorld while it is enabled. ScaleFor blends the width and height ratios, AtLeast raises the
 * result towards the smallest scale, and ScaleFactorFor keeps the last answer. That answer is
 * keyed by the screen alone, so any setter that changes another input must drop it.
 */
#include "engine/render/ScreenScaler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenElement.h"

namespace engine {

void ScreenScaler::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
  referenceResolution_ = resolution;
  match_ = Mathf::Clamp01(matchWidthOrHeight);
  scaledValid_ = false;
}

float ScreenScaler::ScaleFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight) {
  // A size of zero or less has no usable ratio or logarithm, so the layer stays unscaled.
  if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
    return 1.0f;
  }
  // Blending in log space keeps the scale fair between a wide and a tall screen.
  float byWidth = std::log2(screen.x / reference.x);
  float byHeight = std::log2(screen.y / reference.y);
  // Twice the reference width at the same height gives logs 1 and 0; a match of 0.5 blends them to
  // 0.5, a scale of about 1.41.
  return std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

void ScreenScaler::SetSmallestScale(float scale, Vector2 smallestLayout) {
  smallestScale_ = scale > 0.0f ? scale : 0.0f;
  smallestLayout_ = smallestLayout;
  scaledValid_ = false;
}

float ScreenScaler::AtLeast(float scale, Vector2 screen, float smallestScale,
                            Vector2 smallestLayout) {
  if (scale >= smallestScale || smallestLayout.x <= 0.0f || smallestLayout.y <= 0.0f) return scale;
  const float fits = std::min(screen.x / smallestLayout.x, screen.y / smallestLayout.y);
  // With scale 0.3, smallest 0.6 and a layout of 800 by 600 on a 400 by 300 screen, only 0.5 fits,
  // so 0.5 is returned. The outer max keeps a poor fit from lowering the scale.
  return std::max(scale, std::min(smallestScale, fits));
}

float ScreenScaler::ScaleFactorFor(Vector2 screen) const {
  // The same screen to the bit gives the same factor.
  if (!scaledValid_ || std::bit_cast<uint64_t>(screen) != std::bit_cast<uint64_t>(scaledFor_)) {
    scaled_ = AtLeast(ScaleFor(screen, referenceResolution_, match_), screen, smallestScale_,
                      smallestLayout_);
    scaledFor_ = screen;
    scaledValid_ = true;
  }
  return scaled_;
}

void ScreenScaler::OnAttached() {
  if (enabled() && gameObject()->activeInHierarchy()) OnEnable();
}

void ScreenScaler::OnEnable() {
  if (Engine* e = Engine::Current()) e->render().SetScreenScaler(this);
}

void ScreenScaler::OnDisable() {
  if (Engine* e = Engine::Current()) e->render().ClearScreenScaler(this);
}

void ScreenScaler::DumpFields(Fields& f) const {
  f.Add("referenceResolution", std::vector<int>{static_cast<int>(referenceResolution_.x),
                                                static_cast<int>(referenceResolution_.y)});
  f.Add("scaleFactor", ScaleFactorFor(ScreenElement::PixelScreenSize()));
}

}  // namespace engine
