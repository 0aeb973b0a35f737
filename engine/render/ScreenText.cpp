#include "engine/render/ScreenText.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLayouter.h"

namespace engine {
namespace {

// A size of 0 means the font's default size, as the common engines have it (16 chosen).
constexpr int kDefaultFontSize = 16;

}  // namespace

void ScreenText::SetFontSize(int size) {
  settings_.fontSize = size > 0 ? size : kDefaultFontSize;
}

std::shared_ptr<const TextLayout> ScreenText::layout() const {
  Engine* e = Engine::Current();
  if (!e) return std::make_shared<TextLayout>();
  return e->render().text().Layout(text_, settings_);
}

Rect ScreenText::GetScreenRect() const {
  std::shared_ptr<const TextLayout> l = layout();
  Vector2 at = AnchorPixels() + pixelOffset_;
  Vector2 f = AnchorFraction(anchor_);
  return {at.x - l->width * f.x, at.y - l->height * f.y, l->width, l->height};
}

void ScreenText::AppendDraw(DrawList& out) const {
  if (text_.empty()) return;
  std::shared_ptr<const TextLayout> l = layout();
  Rect r = GetScreenRect();
  DrawText t;
  t.layout = l;
  t.x = r.x;
  t.y = static_cast<float>(out.height) - (r.y + r.height);
  t.color = color_;
  t.shadow = shadow_;
  t.shadowColor = shadowColor_;
  t.shadowDx = shadowOffset_.x;
  t.shadowDy = -shadowOffset_.y;
  out.items.emplace_back(std::move(t));
}

void ScreenText::DumpFields(Fields& f) const {
  f.Add("text", text_);
  Rect r = GetScreenRect();
  f.Add("screenRect", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                       static_cast<int>(r.width), static_cast<int>(r.height)});
  f.Add("color", color_.ToHex());
}

}  // namespace engine
