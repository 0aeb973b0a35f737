/*
 * Lays out a string at screen pixel size and draws it inside the element's rectangle. Layout
 * gathers the settings and keeps one wrapped and one unwrapped result; drawing and GetTextRect use
 * the wrapped one, the preferred sizes the unwrapped one divided by the scale. Setters need not
 * invalidate anything, since Layout compares text and settings afresh on each call.
 */
#include "engine/render/UIText.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLayouter.h"

namespace engine {

const std::shared_ptr<const TextLayout>& UIText::Layout(bool wrapped) const {
  static const std::shared_ptr<const TextLayout> kNothing = std::make_shared<TextLayout>();
  Engine* e = Engine::Current();
  if (!e) return kNothing;
  Kept& kept = wrapped ? wrapped_ : unwrapped_;
  float scale = screenScale();
  TextSettings s;
  s.font = font_;
  // A size of 14 at scale 1.25 gives 17.5, which rounds to 18 pixels.
  s.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.alignment = AlignmentOf(alignment_);
  // Zero would turn wrapping off, so a collapsed rectangle still wraps at one pixel.
  s.wrapWidth = wrapped && wrap_ ? std::max(1.0f, GetScreenRect().width) : 0.0f;
  if (kept.layout && kept.text == text_ && SameSettings(kept.settings, s)) return kept.layout;
  kept.layout = e->render().text().Layout(text_, s);
  kept.text = text_;
  kept.settings = std::move(s);
  return kept.layout;
}

Rect UIText::GetTextRect() const {
  return TextRectOf(*Layout(true));
}

Rect UIText::TextRectOf(const TextLayout& wrapped) const {
  Rect r = GetScreenRect();
  Vector2 f = AnchorFraction(alignment_);
  // The anchor shares out the free space: a text 120 wide, centred in 200, moves 40 right.
  return {r.x + (r.width - wrapped.width) * f.x, r.y + (r.height - wrapped.height) * f.y,
          wrapped.width, wrapped.height};
}

float UIText::preferredWidth() const {
  float scale = screenScale();
  return scale > 0.0f ? Layout(false)->width / scale : 0.0f;
}

float UIText::preferredHeight() const {
  float scale = screenScale();
  return scale > 0.0f ? Layout(false)->height / scale : 0.0f;
}

void UIText::AppendDraw(DrawList& out, float alpha) const {
  if (text_.empty()) return;
  DrawText t;
  t.layout = Layout(true);
  Rect r = TextRectOf(*t.layout);
  t.x = r.x;
  t.y = static_cast<float>(out.height) - (r.y + r.height);
  t.color = color();
  t.color.a *= alpha;
  t.shadow = shadow_;
  t.shadowColor = shadowColor_;
  float offset = std::max(1.0f, std::round(screenScale()));
  t.shadowDx = offset;
  t.shadowDy = offset;
  out.items.emplace_back(std::move(t));
}

}  // namespace engine
