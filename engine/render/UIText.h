#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextLayout.h"

namespace engine {

// A UI text inside its element's rectangle: rich text, wrapped at the rectangle's width
// unless told not to, placed by `alignment` (which corner or middle of the rectangle it
// hugs). Sizes are in canvas units; measured at once after any change.
class UIText : public Graphic {
  ENGINE_COMPONENT(UIText)

 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& font() const { return font_; }
  void SetFont(std::string name) { font_ = std::move(name); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : fontSize_; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  bool richText() const { return richText_; }
  void SetRichText(bool r) { richText_ = r; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool w) { wrap_ = w; }
  bool shadow() const { return shadow_; }
  void SetShadow(bool on) { shadow_ = on; }
  Color shadowColor() const { return shadowColor_; }
  void SetShadowColor(Color c) { shadowColor_ = c; }

  // The box the laid-out text fills on the screen, in pixels from the bottom-left.
  Rect GetTextRect() const;
  // The text's unwrapped size, in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

 protected:
  void AppendDraw(DrawList& out, float alpha) const override;

 private:
  // The text laid out wrapped (as drawn) or not (as preferred), kept between asks.
  const std::shared_ptr<const TextLayout>& Layout(bool wrapped) const;
  // GetTextRect for the wrapped layout already in hand.
  Rect TextRectOf(const TextLayout& wrapped) const;

  std::string text_;
  std::string font_;
  // Defaults of a fresh UI text in the common engines.
  int fontSize_ = 14;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool shadow_ = false;
  // A soft black shadow (chosen).
  Color shadowColor_{0.0f, 0.0f, 0.0f, 0.75f};

  // A layout last asked for and what it was laid out from. Kept while the text exists, shown
  // or hidden, so that showing it again costs a comparison and its fonts stay open.
  struct Kept {
    std::shared_ptr<const TextLayout> layout;
    std::string text;
    TextSettings settings;
  };
  mutable Kept wrapped_;
  mutable Kept unwrapped_;
};

}  // namespace engine
