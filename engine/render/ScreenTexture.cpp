/*
 * Draws a procedural look in a rectangle set off from the object's anchor point. GetScreenRect
 * works the rectangle out, and the drawing itself is left to UIImage::AppendLook.
 */
#include "engine/render/ScreenTexture.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/UIImage.h"

namespace engine {

Rect ScreenTexture::GetScreenRect() const {
  Vector2 at = AnchorPixels();
  Rect r{at.x + pixelInset_.x, at.y + pixelInset_.y, pixelInset_.width, pixelInset_.height};
  // Rebuilt from its edges because a negative inset size puts x or y on the far side: x 100 with
  // width -40 spans 60 to 100.
  return Rect::MinMax(r.xMin(), r.yMin(), r.xMax(), r.yMax());
}

void ScreenTexture::AppendDraw(DrawList& out) const {
  UIImage::AppendLook(look_, color_, GetPixelRect(), PixelScale(), out);
}

void ScreenTexture::DumpFields(Fields& f) const {
  Rect r = GetScreenRect();
  f.Add("screenRect", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                       static_cast<int>(r.width), static_cast<int>(r.height)});
  Rect p = GetPixelRect();
  f.Add("pixelRect", std::vector<int>{static_cast<int>(p.x), static_cast<int>(p.y),
                                      static_cast<int>(p.width), static_cast<int>(p.height)});
  f.Add("color", color_.ToHex());
}

}  // namespace engine
