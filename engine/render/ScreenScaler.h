#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

// Scales the whole screen-space layer (screen texts and textures) from one reference
// resolution, as a canvas scaler does for a canvas: while one is enabled, those elements are
// placed, sized and measured in reference pixels, and drawn that many times larger as the
// screen is larger. Without one (or with it disabled) a reference pixel is a screen pixel.
// One per scene; the last one enabled rules.
class ScreenScaler : public Behaviour {
  ENGINE_COMPONENT(ScreenScaler)

 public:
  Vector2 referenceResolution() const { return referenceResolution_; }
  // Match 0 follows the width, 1 the height, between blends the two.
  void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight);
  float matchWidthOrHeight() const { return match_; }

  // However small the screen, the layer is drawn at least `scale` times the reference size,
  // as long as a layout of `smallestLayout` reference pixels still fits on the screen: small
  // windows keep their texts readable and get more room in reference pixels instead.
  void SetSmallestScale(float scale, Vector2 smallestLayout);

  // Screen pixels per reference pixel on a screen of this size.
  float ScaleFactorFor(Vector2 screen) const;
  // The same rule for anyone who scales by a reference resolution (canvases too).
  static float ScaleFor(Vector2 screen, Vector2 reference, float matchWidthOrHeight);
  // A scale raised to the smallest scale, where a layout of `smallestLayout` still fits.
  static float AtLeast(float scale, Vector2 screen, float smallestScale, Vector2 smallestLayout);

  void OnEnable() override;
  void OnDisable() override;
  void DumpFields(Fields& f) const override;

 protected:
  // Scenes lay their HUD out while they are built, before anything wakes: the scale holds
  // from the moment the scaler is added.
  void OnAttached() override;

 private:
  // The size the game's HUD is drawn for (chosen default).
  Vector2 referenceResolution_{1280.0f, 720.0f};
  float match_ = 1.0f;
  // No floor unless one is set.
  float smallestScale_ = 0.0f;
  Vector2 smallestLayout_;
  // The last factor worked out and the screen it was for: every screen text and texture asks
  // it several times a frame, and the screen seldom changes.
  mutable Vector2 scaledFor_;
  mutable float scaled_ = 0.0f;
  mutable bool scaledValid_ = false;
};

}  // namespace engine
