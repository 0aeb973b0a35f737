#pragma once

#include <string>
#include <string_view>

namespace game {

// Every occurrence of from in text replaced by to: how the game fills the "%NUMBER%"-style
// placeholders of its texts.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Fills "%COLOR_ON%" and "%COLOR_OFF%" so the words between them take the hex colour
// ("#rrggbb").
std::string ReplaceColorTags(std::string text, std::string_view hexColor);

}  // namespace game
