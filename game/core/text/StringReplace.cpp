/*
 * Substitutes literal placeholders in text.
 */
#include "game/core/text/StringReplace.h"

#include <utility>

namespace game {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern would match everywhere and never let the loop finish.
  if (from.empty()) return text;
  // The search resumes after the inserted text, so replacing "a" with "aa" does not loop on its
  // own output.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ReplaceColorTags(std::string text, std::string_view hexColor) {
  text = ReplaceAll(std::move(text), "%COLOR_ON%", "<color=" + std::string(hexColor) + ">");
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

}  // namespace game
