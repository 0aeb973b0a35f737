#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector2.h"
#include "engine/render/TextLayout.h"

namespace engine {

class FontLibrary;

// Lays out (and so measures) texts. Layouts are cached by string and settings, so asking
// again for an unchanged text each frame costs a lookup; a layout nobody asked for in a while
// (an old damage number, the last room's name) is dropped.
class TextLayouter {
 public:
  explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextSettings& settings);
  Vector2 Measure(std::string_view text, const TextSettings& settings);
  // Lays every printable character out plainly in the settings' font and size, past the cache:
  // the font is opened and its shaping data and glyph metrics built now, while the game loads,
  // instead of in the frame a text first shows in it (about 2 M instructions a fresh size). The
  // answer keeps the font open while it is kept.
  std::shared_ptr<const TextLayout> Warm(const TextSettings& settings);
  void ClearCache() { cache_.clear(); }
  size_t cachedLayouts() const { return cache_.size(); }
  // Called once a frame: drops the layouts not asked for lately.
  void AdvanceFrame();

 private:
  struct Cached {
    std::shared_ptr<const TextLayout> layout;
    uint64_t lastUsed = 0;
  };

  std::shared_ptr<const TextLayout> Build(std::string_view text, const TextSettings& settings);

  FontLibrary& fonts_;
  std::unordered_map<std::string, Cached> cache_;
  uint64_t frame_ = 0;
};

}  // namespace engine
