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
// again for an unchanged text each frame costs a lookup.
class TextLayouter {
 public:
  explicit TextLayouter(FontLibrary& fonts) : fonts_(fonts) {}

  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextSettings& settings);
  Vector2 Measure(std::string_view text, const TextSettings& settings);
  void ClearCache() { cache_.clear(); }
  size_t cachedLayouts() const { return cache_.size(); }

 private:
  std::shared_ptr<const TextLayout> Build(std::string_view text, const TextSettings& settings);

  FontLibrary& fonts_;
  std::unordered_map<std::string, std::shared_ptr<const TextLayout>> cache_;
};

}  // namespace engine
