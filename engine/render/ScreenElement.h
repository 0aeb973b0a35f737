#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderListing.h"

namespace engine {

struct DrawList;

// Base of the screen-space texts and textures. The object's position x, y is its anchor on
// the screen, as fractions 0..1 of the screen's width and height (from the bottom-left); z
// orders them (higher on top), then creation. They draw over every camera.
//
// Their pixels are layout pixels: screen pixels, unless a ScreenScaler is enabled, when they
// are pixels of its reference resolution and the whole layer is drawn PixelScale() times as
// large. Offsets, insets, font sizes and GetScreenRect all speak layout pixels, so a layout
// worked out at the reference size holds at every size.
class ScreenElement : public Behaviour {
 public:
  ~ScreenElement() override;

  // Where the element is on the screen now, in layout pixels from the bottom-left.
  virtual Rect GetScreenRect() const = 0;
  // The same in screen (window) pixels.
  Rect GetPixelRect() const { return LayoutToPixels(GetScreenRect()); }
  // The screen in layout pixels, from the running engine.
  static Vector2 ScreenSize();
  // The whole screen as a rectangle in layout pixels, for full-screen insets.
  static Rect ScreenRect();
  // The screen in screen pixels.
  static Vector2 PixelScreenSize();
  // Screen pixels per layout pixel.
  static float PixelScale();
  // The smallest font size, in layout pixels, that is drawn at least `pixels` high on the
  // screen now: a scaled layer draws a text at its size times the scale, rounded.
  static int FontSizeDrawnAtLeast(int pixels);
  // Between screen points (a camera's WorldToScreenPoint, touches, the mouse) and layout points.
  static Vector2 PixelsToLayout(Vector2 screenPoint);
  static Vector2 LayoutToPixels(Vector2 layoutPoint);
  static Rect LayoutToPixels(Rect layoutRect);

  void OnEnable() final;
  void OnDisable() final;

 protected:
  friend class RenderWorld;
  void OnAttached() override;
  // The anchor in pixels from the bottom-left.
  Vector2 AnchorPixels() const;
  virtual void AppendDraw(DrawList& out) const = 0;
  uint64_t sequence() const { return listing_.sequence(); }

 private:
  RenderListing listing_;
};

}  // namespace engine
