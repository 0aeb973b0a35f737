#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/FontKey.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// What a text is laid out with, apart from the string itself.
struct TextSettings {
  // A font name for FontLibrary::FaceFor; empty is DejaVu Sans.
  std::string font;
  int fontSize = 16;
  float lineSpacing = 1.0f;
  bool richText = true;
  TextAlignment alignment = TextAlignment::Left;
  // Lines break at spaces (and between CJK characters) to fit this many pixels; 0 never wraps.
  float wrapWidth = 0.0f;
  // Sizes written in rich-text markup are multiplied by this (fontSize already is).
  float markupScale = 1.0f;
};

// One stretch of a laid-out text in one font and colour, or an inline quad. Positions are
// pixels from the text box's top-left corner, y growing downwards as on a screen.
struct TextRun {
  std::string text;
  FontKey font;
  std::optional<Color> color;
  bool quad = false;
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// A measured text: its runs and the size of the box they fill. Markup takes no room.
struct TextLayout {
  std::vector<TextRun> runs;
  float width = 0.0f;
  float height = 0.0f;
  int lineCount = 0;
  // The fonts it was measured with, kept open while the layout lives: a text shown again, or
  // given new words in the sizes it had, measures on fonts whose shaping data is already built.
  std::vector<FontHold> fonts;
};

// The same settings to the last bit, as the layouter's cache tells them apart.
inline bool SameSettings(const TextSettings& a, const TextSettings& b) {
  return a.font == b.font && a.fontSize == b.fontSize && SameBits(a.lineSpacing, b.lineSpacing) &&
         a.richText == b.richText && a.alignment == b.alignment &&
         SameBits(a.wrapWidth, b.wrapWidth) && SameBits(a.markupScale, b.markupScale);
}

}  // namespace engine
