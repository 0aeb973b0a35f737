/*
 * Lays a text out at the size it will be drawn and turns the result into a single draw item.
 * Measuring and drawing both go through layout(), which compares the text, settings and layer
 * scale with those of its last run and lays out again only on a difference, so setters just store
 * their value. Layouts are in drawn pixels; ScreenRectOf divides the scale back out before
 * anchoring the box.
 */
#include "engine/render/ScreenText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Negative sizes become the default as well, so after SetFontSize(-3) fontSize() reports 16.
void ScreenText::SetFontSize(int size) {
  settings_.fontSize = size > 0 ? size : kDefaultFontSize;
}

std::shared_ptr<const TextLayout> ScreenText::layout() const {
  Engine* e = Engine::Current();
  // Callers dereference the result, so it is an empty layout rather than null. It is not cached,
  // so the first call with an engine lays the text out.
  if (!e) return std::make_shared<TextLayout>();
  const float scale = e->render().screenLayerScale();
  if (laidOut_ && SameBits(scale, laidScale_) && text_ == laidText_ &&
      SameSettings(settings_, laidSettings_)) {
    return laidOut_;
  }
  laidOut_ = LayOut(*e, scale);
  // Fonts are told apart by pointer, so a new layout with a font already held adds nothing.
  for (const FontHold& font : laidOut_->fonts) {
    const bool held = std::any_of(heldFonts_.begin(), heldFonts_.end(),
                                  [&](const FontHold& h) { return h.get() == font.get(); });
    if (!held) heldFonts_.push_back(font);
  }
  laidText_ = text_;
  laidSettings_ = settings_;
  laidScale_ = scale;
  return laidOut_;
}

std::shared_ptr<const TextLayout> ScreenText::LayOut(Engine& e, float scale) const {
  if (scale == 1.0f) return e.render().text().Layout(text_, settings_);
  // A scaled layer lays its texts out at the size they are drawn, so a text fills on screen
  // exactly the box it measures.
  TextSettings drawn = settings_;
  // A size of 16 at scale 1.5 becomes 24; size 1 at scale 0.25 would round to 0 and is raised to
  // 1.
  drawn.fontSize =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(settings_.fontSize) * scale)));
  // A width of 0 stays 0 at any scale, so a text that never wraps still does not.
  drawn.wrapWidth = settings_.wrapWidth * scale;
  drawn.markupScale = scale;
  return e.render().text().Layout(text_, drawn);
}

Rect ScreenText::GetScreenRect() const {
  return ScreenRectOf(*layout());
}

Rect ScreenText::ScreenRectOf(const TextLayout& laidOut) const {
  const float scale = PixelScale();
  const float width = laidOut.width / scale;
  const float height = laidOut.height / scale;
  Vector2 at = AnchorPixels() + pixelOffset_;
  Vector2 f = AnchorFraction(anchor_);
  // The anchor's fraction of the box lies on the anchored point: with a fraction of 0.5, a point
  // at x 400 and a width of 100, the box starts at 350.
  return {at.x - width * f.x, at.y - height * f.y, width, height};
}

void ScreenText::AppendDraw(DrawList& out) const {
  if (text_.empty()) return;
  std::shared_ptr<const TextLayout> l = layout();
  // The box is measured from the layout that is drawn, not through a second call to layout().
  Rect r = LayoutToPixels(ScreenRectOf(*l));
  const float scale = PixelScale();
  DrawText t;
  t.layout = l;
  // Whole pixels keep glyphs crisp when the layer is scaled.
  t.x = scale == 1.0f ? r.x : std::round(r.x);
  // The box has y up from its bottom edge, the draw list y down to the top edge: height 600, r.y
  // 100 and r.height 50 give 450.
  t.y = static_cast<float>(out.height) - (r.y + r.height);
  if (scale != 1.0f) t.y = std::round(t.y);
  t.color = color_;
  t.shadow = shadow_;
  t.shadowColor = shadowColor_;
  t.shadowDx = shadowOffset_.x * scale;
  // Negated for the same turn of y: the default offset (1, -1) at scale 2 becomes 2 right and 2
  // down.
  t.shadowDy = -shadowOffset_.y * scale;
  if (material_) {
    t.quadMaterial = material_;
    // The first quad run alone sets the label's size; a height of 20 gives lround(12.4), so 12.
    auto quad =
        std::find_if(l->runs.begin(), l->runs.end(), [](const TextRun& run) { return run.quad; });
    Engine* e = Engine::Current();
    if (quad != l->runs.end() && e && !material_->label.empty()) {
      TextSettings label;
      label.font = settings_.font;
      // The label fills most of its glyph (chosen).
      label.fontSize = std::max(1, static_cast<int>(std::lround(quad->height * 0.62f)));
      label.richText = false;
      t.quadLabel = e->render().text().Layout(material_->label, label);
    }
  }
  out.items.emplace_back(std::move(t));
}

void ScreenText::DumpFields(Fields& f) const {
  f.Add("text", text_);
  Rect r = GetScreenRect();
  f.Add("screenRect", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                       static_cast<int>(r.width), static_cast<int>(r.height)});
  Rect p = GetPixelRect();
  f.Add("pixelRect", std::vector<int>{static_cast<int>(p.x), static_cast<int>(p.y),
                                      static_cast<int>(p.width), static_cast<int>(p.height)});
  f.Add("color", color_.ToHex());
}

}  // namespace engine
