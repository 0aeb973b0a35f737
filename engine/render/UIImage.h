#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// A UI picture: a procedural look stretched over the element's rectangle, its fill tinted by
// color. The look's outline width and corner radius are in canvas units.
class UIImage : public Graphic {
  ENGINE_COMPONENT(UIImage)

 public:
  const Sprite& look() const { return look_; }
  void SetLook(Sprite look) { look_ = std::move(look); }

  // Draws a look over a screen rectangle (pixels from the bottom-left); lengths in the look
  // are multiplied by pixelsPerUnit. Shared with ScreenTexture.
  static void AppendLook(const Sprite& look, Color tint, Rect screenRect, float pixelsPerUnit,
                         DrawList& out);

 protected:
  void AppendDraw(DrawList& out, float alpha) const override;

 private:
  Sprite look_;
};

}  // namespace engine
