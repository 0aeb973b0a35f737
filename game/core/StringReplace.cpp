/*
 * Substitutes one piece of text for another, working left to right on its own copy of the input
 * and returning that copy. Each search resumes after the text just written, so inserted text is
 * not searched again and the loop ends even when the replacement contains the pattern.
 */
#include "game/core/StringReplace.h"

namespace game {

// The text comes in by value, so a caller that copies its string in keeps it unchanged. The other
// two parameters are views and must stay valid for the whole call; they must not point into a
// string that is moved in as the text, since that buffer is edited here.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so without this return the loop below would never
  // reach npos.
  if (from.empty()) return text;
  // Stepping by the length of the replacement matters: turning "a" into "aa" in "aba" writes at 0,
  // resumes at 2, finds the last "a" at 3 and ends with "aabaa". Matches do not overlap, so "aaa"
  // with "aa" turned into "b" gives "ba". With an empty replacement, a match formed across the
  // join is left alone: removing "ab" from "aabb" gives "ab".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace game
