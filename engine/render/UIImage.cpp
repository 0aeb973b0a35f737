/*
 * Turns a look and a screen rectangle into one draw item, flipping from bottom-left to top-left
 * coordinates on the way.
 */
#include "engine/render/UIImage.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {

void UIImage::AppendLook(const Sprite& look, Color tint, Rect r, float pixelsPerUnit,
                         DrawList& out) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  DrawShape s;
  s.shape = look.shape;
  s.x = r.x;
  // With out.height 1080, a rectangle at y 100 and 50 high starts 930 from the top.
  s.y = static_cast<float>(out.height) - (r.y + r.height);
  s.w = r.width;
  s.h = r.height;
  s.fill = look.fill * tint;
  s.outline = look.outline;
  s.outline.a *= tint.a;
  // A present outline never gets thinner than one pixel.
  s.outlinePx = look.outlineWidth > 0.0f ? std::max(1.0f, look.outlineWidth * pixelsPerUnit) : 0.0f;
  s.radiusPx = look.cornerRadius * pixelsPerUnit;
  s.points = look.points;
  out.items.emplace_back(std::move(s));
}

void UIImage::AppendDraw(DrawList& out, float alpha) const {
  Color tint = color();
  tint.a *= alpha;
  AppendLook(look_, tint, GetScreenRect(), screenScale(), out);
}

}  // namespace engine
