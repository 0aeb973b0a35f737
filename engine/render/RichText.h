#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The style a stretch of rich text is drawn in. No colour means the text's own colour.
struct RichStyle {
  int size = 16;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;

  bool operator==(const RichStyle& o) const {
    return size == o.size && bold == o.bold && italic == o.italic && color == o.color;
  }
};

// One run of text in one style, or an inline quad (a box of the given pixel size).
struct RichSpan {
  std::string text;
  RichStyle style;
  bool quad = false;
  float quadWidth = 0.0f;
  float quadHeight = 0.0f;
  // The quad's name= attribute, for whoever draws it.
  std::string quadName;
};

// Rich-text markup: <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <size=N>, <b>, <i>,
// nested and closed in order, and <quad size=N width=W color=#.. name=../>. A tag that is
// unknown, malformed or never closed is not markup: it is shown as the text it is.
class RichText {
 public:
  // Sizes written in the markup (<size=N>, quad sizes) are multiplied by markupScale, for texts
  // drawn larger than they were written.
  static std::vector<RichSpan> Parse(std::string_view text, int baseSize, float markupScale = 1.0f);
  // The words a player reads, markup removed.
  static std::string StripMarkup(std::string_view text);
};

}  // namespace engine
