#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Engine;

// A text on the screen: rich text at a font size, its box pinned by `anchor` to the object's
// viewport position plus pixelOffset, its lines lined up by `alignment`. GetScreenRect is
// measured at once after any change, window or not.
class ScreenText : public ScreenElement {
  ENGINE_COMPONENT(ScreenText)

 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return settings_.font; }
  void SetFont(std::string name) { settings_.font = std::move(name); }
  int fontSize() const { return settings_.fontSize; }
  void SetFontSize(int size);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float s) { settings_.lineSpacing = s; }
  bool richText() const { return settings_.richText; }
  void SetRichText(bool r) { settings_.richText = r; }
  // Lines break at spaces (and between CJK characters) to fit this many pixels; 0 never wraps.
  float wrapWidth() const { return settings_.wrapWidth; }
  void SetWrapWidth(float pixels) { settings_.wrapWidth = pixels; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  TextAlignment alignment() const { return settings_.alignment; }
  void SetAlignment(TextAlignment a) { settings_.alignment = a; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  Vector2 pixelOffset() const { return pixelOffset_; }
  void SetPixelOffset(Vector2 o) { pixelOffset_ = o; }

  // A drop shadow drawn under the text, offset in pixels (x right, y up).
  bool shadow() const { return shadow_; }
  void SetShadow(bool on) { shadow_ = on; }
  Color shadowColor() const { return shadowColor_; }
  void SetShadowColor(Color c) { shadowColor_ = c; }
  Vector2 shadowOffset() const { return shadowOffset_; }
  void SetShadowOffset(Vector2 o) { shadowOffset_ = o; }

  // The picture drawn for the text's <quad/> markup; none draws plain tiles.
  const std::shared_ptr<const Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

  Rect GetScreenRect() const override;
  // The text laid out with the current settings.
  std::shared_ptr<const TextLayout> layout() const;
  void DumpFields(Fields& f) const override;

 protected:
  void AppendDraw(DrawList& out) const override;

 private:
  std::shared_ptr<const TextLayout> LayOut(Engine& e, float scale) const;
  // GetScreenRect for a layout already in hand.
  Rect ScreenRectOf(const TextLayout& laidOut) const;

  std::string text_;
  TextSettings settings_;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  Color color_ = Color::white();
  Vector2 pixelOffset_;
  bool shadow_ = false;
  // A soft black shadow one pixel down and right (chosen).
  Color shadowColor_{0.0f, 0.0f, 0.0f, 0.75f};
  Vector2 shadowOffset_{1.0f, -1.0f};
  std::shared_ptr<const Material> material_;
  // The layout last asked for and what it was laid out from (the string, the settings and
  // the layer's scale), so a text that stays the same skips the layouter's lookup.
  mutable std::shared_ptr<const TextLayout> laidOut_;
  mutable std::string laidText_;
  mutable TextSettings laidSettings_;
  mutable float laidScale_ = 0.0f;
  // Every font any of its layouts was measured with, held while the text exists. A text that
  // grows or shrinks (a damage number pops from 1 pixel to its size, and its pooled text comes
  // back with new words) would otherwise find the sizes it passed through closed for idleness,
  // and pay a fresh font's shaping tables (about 2 M instructions a size) in whatever frame it
  // next shows.
  mutable std::vector<FontHold> heldFonts_;
};

}  // namespace engine
