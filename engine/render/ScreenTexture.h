#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/Sprite.h"

namespace engine {

// A flat picture on the screen: the pixel inset is a rectangle relative to the object's
// viewport position; a negative width or height extends it left or down from x, y. Drawn
// with a procedural look (a plain rectangle unless set); the look's fill is tinted by color,
// and its outline width and corner radius are in pixels.
class ScreenTexture : public ScreenElement {
  ENGINE_COMPONENT(ScreenTexture)

 public:
  Rect pixelInset() const { return pixelInset_; }
  void SetPixelInset(Rect r) { pixelInset_ = r; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  const Sprite& look() const { return look_; }
  void SetLook(Sprite look) { look_ = std::move(look); }

  Rect GetScreenRect() const override;
  void DumpFields(Fields& f) const override;

 protected:
  void AppendDraw(DrawList& out) const override;

 private:
  Rect pixelInset_;
  Color color_ = Color::white();
  Sprite look_;
};

}  // namespace engine
